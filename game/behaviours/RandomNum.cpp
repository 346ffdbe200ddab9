/*
 * Builds a shuffled list by moving numbers one at a time from a shrinking pool, and logs one such
 * list of ten at start.
 */
#include "game/behaviours/RandomNum.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

std::vector<int32_t> RandomNum::ran(int32_t count) {
    std::vector<int32_t> pool;
    for (int32_t i = 0; i < count; ++i) pool.push_back(i);
    std::vector<int32_t> order;
    // For count 3, picking position 1 takes 1 and leaves 0 and 2; position 1 again then takes 2. A
    // count of 0 or below gives an empty list.
    while (!pool.empty()) {
        int pick = eng::rng().range(0, static_cast<int>(pool.size()));
        order.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
    return order;
}

void RandomNum::start() {
    std::ostringstream line;
    for (int32_t n : ran(10)) line << n << ' ';
    eng::log::info(line.str());
}

}  // namespace game
