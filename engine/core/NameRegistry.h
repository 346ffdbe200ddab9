#pragma once
// Shared assets by name (sprites, sound clips): content registers them at start-up, code looks
// them up. An unknown name is logged once per name and gives null, so a missing asset costs one
// line in the log and a silent object, never a crash.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

template <class T>
class NameRegistry {
public:
    using Ptr = std::shared_ptr<const T>;

    // kind names the assets in log lines ("sprite", "sound clip").
    explicit NameRegistry(std::string kind) : kind_(std::move(kind)) {}

    // A second asset under a name already taken replaces the first (logged).
    Ptr add(std::string name, Ptr item) {
        if (!item) {
            log::error(str("a null ", kind_, " '", name, "' was not registered"));
            return nullptr;
        }
        auto [it, inserted] = items_.try_emplace(std::move(name), item);
        if (!inserted) {
            log::warn(str(kind_, " '", it->first, "' registered again; the new one replaces it"));
            it->second = item;
        }
        return item;
    }
    // Under the asset's own name (T has name()).
    Ptr add(Ptr item) {
        if (!item) {
            log::error(str("a null ", kind_, " was not registered"));
            return nullptr;
        }
        std::string name = item->name();
        return add(std::move(name), std::move(item));
    }
    Ptr find(std::string_view name) const {
        if (auto it = items_.find(name); it != items_.end()) return it->second;
        log::once(str(kind_, ":", name), LogLevel::Error, str("unknown ", kind_, " '", name, "'"));
        return nullptr;
    }
    bool contains(std::string_view name) const { return items_.find(name) != items_.end(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        out.reserve(items_.size());
        for (const auto& [n, item] : items_) out.push_back(n);
        return out;
    }
    void clear() { items_.clear(); }

private:
    std::string kind_;
    std::map<std::string, Ptr, std::less<>> items_;
};

}  // namespace eng
