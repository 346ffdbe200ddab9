// A picture on a button means one thing on every screen: the player who learnt it in the pause
// panel reads it the same way on the results screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/art/Art.h"
#include "engine/ui/Image.h"
#include "tests/e2e/BattleDriver.h"

namespace {

namespace art = content::art;

// One expected picture: the button found at path `button` under `canvas`, once `scene` is running,
// shows `icon`.
struct IconButton {
    const char* scene;
    const char* canvas;
    const char* button;
    std::string_view icon;
    // Compared as exact text, so rows that share an icon must word it identically.
    const char* meaning;
};

// Keep rows of one scene together: a game starts whenever the scene differs from the row before,
// so this order starts three.
constexpr IconButton kIconButtons[] = {
    {"Brakmoor", "Panels", "Pause panel/Continue", art::kPlayIcon, "continue"},
    {"Brakmoor", "Panels", "Pause panel/Restart", art::kRestartIcon, "restart"},
    {"Brakmoor", "Panels", "Pause panel/Home", art::kReturnIcon, "return to the hangar"},
    {"Brakmoor", "Panels", "Pause panel/Sound", art::kOptionsIcon, "options"},
    {"Brakmoor", "Panels", "Pause panel/Options/Back", art::kCloseIcon, "close a panel"},
    {"Brakmoor", "Panels", "Pause panel/Options/Sound switch", art::kSoundOnIcon, "sound"},
    {"End", "Results", "againButton", art::kRestartIcon, "restart"},
    {"End", "Results", "ReturnMain", art::kReturnIcon, "return to the hangar"},
    {"Story", "Screen", "BackToHangar", art::kReturnIcon, "return to the hangar"},
};

// The picture a button shows: its own, or its icon's.
std::string pictureOf(const eng::GameObject& button) {
    const eng::GameObject* icon = button.transform().find("Icon");
    const auto* image = (icon ? icon : &button)->getComponent<eng::ui::Image>();
    // A missing Image or sprite gives an empty name, which the caller can compare without touching
    // a null.
    return image && image->sprite ? image->sprite->name() : "";
}

TEST(Icons, EachPictureMeansOneThingAcrossTheScreens) {
    // Kept across scene changes, so a clash between two screens is caught.
    std::map<std::string, std::string> meaningOf;
    std::string running;
    std::unique_ptr<app::Game> game;
    e2e::LogCapture log;
    for (const IconButton& row : kIconButtons) {
        SCOPED_TRACE(std::string(row.scene) + " " + row.button);
        if (running != row.scene) {
            app::Options o;
            o.scene = row.scene;
            std::string error;
            // The new game starts before the assignment destroys the previous one.
            game = e2e::startHeadless(o, error, 540, 960);
            ASSERT_TRUE(game) << error;
            game->engine().run(2);
            running = row.scene;
        }
        const eng::GameObject* canvas = game->engine().findByName(row.canvas);
        // A failed ASSERT leaves the test, so later rows go unchecked; a wrong picture only
        // records a failure.
        ASSERT_TRUE(canvas);
        const eng::GameObject* button = canvas->transform().find(row.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(pictureOf(*button), row.icon);
        // emplace keeps an existing entry: the pause panel's Restart stores "restart", and
        // againButton is later compared with that.
        auto [it, first] = meaningOf.emplace(std::string(row.icon), row.meaning);
        EXPECT_EQ(it->second, row.meaning) << row.icon << " already means " << it->second;
    }
}

}  // namespace
