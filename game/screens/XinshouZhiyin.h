#pragma once
// The beginner's guide ("xinshou zhiyin"): the first battle on this machine shows a hint panel
// that sways left and right for about five seconds, then hides. "guide" is stored as 1 the moment
// the guide starts, so leaving the battle early still counts as having seen it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class XinshouZhiyin : public eng::ComponentOf<XinshouZhiyin> {
public:
    // Both set by the layout; the panel is laid out hidden and only the guide shows it.
    eng::ObjRef guideGround;
    eng::Ref<eng::ui::Text> guideText;

    void start() override;
    eng::Routine Guide();

    // The hint in each language; Japanese and Korean read the English one.
    static const char* hintText(int languageNum);
};

}  // namespace game
