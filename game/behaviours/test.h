#pragma once
// A developer probe: when it starts it writes "5_2", the sizes of its three lists and the
// settings entries "a", "b" and "c" to the console. No template carries it in play.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class test : public eng::ComponentOf<test> {
public:
    std::vector<int32_t> list1;
    std::vector<int32_t> list2;
    std::vector<int32_t> list3;

    void SHUA();
    void start() override;
};

}  // namespace game
