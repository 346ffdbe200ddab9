#pragma once
// A short-lived object that also ends half a second after it touches a collider of the given tag.
#include <string>

#include "engine/core/Component.h"
#include "game/state/Tags.h"

namespace game {

class Penzhuang_Chaoxiangfuzhu : public eng::ComponentOf<Penzhuang_Chaoxiangfuzhu> {
public:
    std::string tagString = tag::Enemys;  // the tag whose touch ends the object
    float keeptime = 3.0f;             // lifetime in seconds

    void start() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return eng::ContactTags::only({tagString}); }
};

}  // namespace game
