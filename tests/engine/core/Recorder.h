#pragma once
// A component that pushes every hook call onto a shared list, so one assertion checks an order.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace testing_support {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

class Recorder : public eng::ComponentOf<Recorder> {
public:
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    std::string label;
    void awake() override { calls().push_back(label + ".awake"); }
    void start() override { calls().push_back(label + ".start"); }
    void update() override { calls().push_back(label + ".update"); }
    void onEnable() override { calls().push_back(label + ".enable"); }
    void onDisable() override { calls().push_back(label + ".disable"); }
    void onDestroy() override { calls().push_back(label + ".destroy"); }
};

inline eng::EngineConfig fixed(double dt = 1.0 / 64.0) {
    eng::EngineConfig c;
    c.frameTime = dt;
    return c;
}

}  // namespace testing_support
