#pragma once
// A checksum of the running game, for replays: two runs that agree on it frame by frame played
// the same game. It covers the engine's frame and clock, every scalar of the global state and
// every live object's name, tag, active flag and world position (rounded to 1e-4, so that a
// last-bit difference in a float sum that nobody can see does not count), in creation order.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace app {

// 64-bit FNV-1a: small, fixed, and the same on every machine.
class Fnv1a {
public:
    void add(std::string_view bytes);
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// The text the checksum is taken over: a line for the frame and clock, one for the global state
// (its JSON), then one a live object: "name|tag|active|x|y" with x and y in units of 1e-4.
std::string stateDump(const eng::Engine& engine);
uint64_t stateHash(const eng::Engine& engine);

}  // namespace app
