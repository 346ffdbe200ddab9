#pragma once
// The local install-attribution service: one instance per API key for the life of the engine
// (the game's process), created on the first request for that key and the same one for every
// later request. An instance remembers the app store it was told about and counts its connects.
// Keys are deployment settings: they are kept to tell instances apart, never logged or reported.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Module.h"

namespace eng::ads {

enum class StoreType : unsigned char { Unset, Android, IPhone };
std::string_view storeTypeName(StoreType t);

class AttributionInstance {
public:
    void setStoreType(StoreType t) { storeType_ = t; }
    StoreType storeType() const { return storeType_; }
    void connect() { ++connects_; }
    int connects() const { return connects_; }

private:
    StoreType storeType_ = StoreType::Unset;
    int connects_ = 0;
};

class AttributionRegistry : public Module {
public:
    // The registry of Engine::current(), added on first use.
    static AttributionRegistry& current();

    AttributionInstance& instance(std::string_view apiKey);
    int instances() const { return static_cast<int>(instances_.size()); }
    // Connects of every instance together.
    int connects() const;
    // The store type of the first instance made (unset while there is none).
    StoreType storeType() const;

private:
    std::map<std::string, std::unique_ptr<AttributionInstance>, std::less<>> instances_;
    AttributionInstance* first_ = nullptr;
};

}  // namespace eng::ads
