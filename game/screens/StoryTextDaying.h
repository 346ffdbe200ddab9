#pragma once
// The story screen: types the story into one text element a few characters a frame, at a rate
// in characters per second of scaled time, and stops once the whole story shows. It reads no
// global state and no setting, and leads nowhere: the scene's layout holds the way back.
//
// Its start picks the story and the rate from the system language, sizes the font to the
// screen's width (an eighteenth of it, so that a line holds the same share of the story in
// any window), and starts the typing at once, so the first step runs in the start's own frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/screens/StoryTexts.h"

namespace game {

class StoryTextDaying : public eng::ComponentOf<StoryTextDaying> {
public:
    // The font size is the screen's width divided by this, the remainder dropped.
    static constexpr int kWidthPerFontSize = 18;

    eng::Ref<eng::ui::Text> dialogText;

    void start() override;
    // The typing routine.
    eng::Routine ShowDialog();

    const std::string& story() const { return dialogStr; }
    float rate() const { return speed; }

private:
    std::string dialogStr{story_texts::kPlaceholder};
    float speed = 8.0f;
};

// Rounds to the nearest whole number, an exact half to the even neighbour (2.5 to 2, 3.5 to 4).
float roundHalfToEven(float x);

}  // namespace game
