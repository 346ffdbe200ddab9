#include "app/StateHash.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/state/StateFields.h"

namespace app {

namespace {

// Rounded to 1e-4 world units; a position that is not finite gets a fixed marker instead of
// whatever lround makes of it.
std::string fixed4(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    return std::to_string(std::llround(v * 10000.0));
}

}  // namespace

void Fnv1a::add(std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    }
}

std::string stateDump(const eng::Engine& engine) {
    std::string out = "frame " + std::to_string(engine.frameCount()) + " clock " + fixed4(engine.time()) + "\n";
    out += game::stateJson();
    out += "\n";
    for (const eng::GameObject* o : engine.liveObjects()) {
        const eng::Vec2 p = o->transform().position();
        out += o->name();
        out += '|';
        out += o->tag();
        out += o->activeSelf() ? "|1|" : "|0|";
        out += fixed4(static_cast<double>(p.x));
        out += '|';
        out += fixed4(static_cast<double>(p.y));
        out += '\n';
    }
    return out;
}

uint64_t stateHash(const eng::Engine& engine) {
    Fnv1a h;
    h.add(stateDump(engine));
    return h.value();
}

}  // namespace app
