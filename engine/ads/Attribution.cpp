/*
 * Keeps the attribution instances of an engine by API key and sums up their connects for the
 * report. Callers reach the registry through current() and set up or connect an instance through
 * the reference that instance() returns.
 */
#include "engine/ads/Attribution.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::ads {

std::string_view storeTypeName(StoreType t) {
    switch (t) {
        case StoreType::Unset: return "unset";
        case StoreType::Android: return "android";
        case StoreType::IPhone: return "iphone";
    }
    return "unset";
}

AttributionRegistry& AttributionRegistry::current() {
    Engine& e = Engine::current();
    if (auto* r = e.module<AttributionRegistry>()) return *r;
    return *e.addModule<AttributionRegistry>();
}

AttributionInstance& AttributionRegistry::instance(std::string_view apiKey) {
    auto it = instances_.find(apiKey);
    if (it != instances_.end()) return *it->second;
    // Warns only when the instance is made, not on later requests, and still makes one.
    if (apiKey.empty()) log::warn("attribution: an instance for an empty API key");
    auto& made = instances_.emplace(std::string(apiKey), std::make_unique<AttributionInstance>()).first->second;
    // The map is sorted by key, so its first entry need not be the first one made; storeType()
    // relies on this pointer instead.
    if (!first_) first_ = made.get();
    return *made;
}

int AttributionRegistry::connects() const {
    int n = 0;
    for (const auto& [key, inst] : instances_) n += inst->connects();
    return n;
}

StoreType AttributionRegistry::storeType() const { return first_ ? first_->storeType() : StoreType::Unset; }

}  // namespace eng::ads
