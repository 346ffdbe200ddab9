#pragma once
// The settings keys as one table: each key's name and value type, so that the runner can store a
// key from the command line as the game will read it, and print what the store holds.
//
// Deployment keys (the ad services' keys and identifiers, the store page's hosts) all begin with
// "deploy.": they belong to whoever ships the game, are never printed and cannot be set from the
// command line.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "game/state/SettingsKeys.h"

namespace game {

enum class KeyType { Int, Float, String };

struct KeyInfo {
    std::string_view name;
    KeyType type;
};

inline constexpr std::string_view kDeploymentPrefix = "deploy.";

// Every key of the game but the per-ship "locker" keys, which follow their own rule.
std::span<const KeyInfo> keyTable();
// The type of a key of the game, "locker0".."locker21" (not 19) included; none for any other name
// and for deployment keys.
std::optional<KeyType> keyType(std::string_view name);
bool isDeploymentKey(std::string_view name);

// "KEY=VALUE", the value read as the key's type (ints decimal within 32 bits, floats finite),
// then stored. False, with the reason in error and nothing stored, for an unknown key, a
// deployment key or a value of the wrong form.
bool applySettingAssignment(std::string_view assignment, std::string& error);

// Every stored key except the deployment keys, as one JSON object in key order: ints as numbers,
// floats in their shortest round-trip form, strings quoted.
eng::json::Value storedSettings();
std::string storedSettingsJson();

}  // namespace game
