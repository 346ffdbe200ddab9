// The captions of a battle by its language: a power-up and a ram that costs power raise their
// captions in Chinese, in the game's font, for both Chinese languages, and in block letters in
// English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/battle/ItemGet.h"
#include "game/player/CharacterStateProperty.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/Shots.h"

namespace {

using game::G_V_C;

// Raises both captions in a headless battle and checks them in two ways: by the render component
// each caption object carries, and by the strings that reach the UI items of a built frame. The
// fixture's raise does the staging and hands back plain pointers. The fixture owns the game, so
// those pointers hold only until the next raise replaces it.
struct Captions {
    eng::GameObject* powerUp = nullptr;
    eng::GameObject* lostPower = nullptr;
};

// A battle in the language, with both captions raised where the ship flies.
class CaptionsRun : public ::testing::Test {
protected:
    Captions raise(int language) {
        app::Options o;
        o.scene = "Brakmoor";
        o.sets = {"languageNum=" + std::to_string(language)};
        std::string error;
        game = e2e::startHeadless(o, error);
        EXPECT_TRUE(game) << error;
        if (!game) return {};
        eng::Engine& e = game->engine();
        // Gives the ship up to 180 frames to be registered and stops at the first frame it is; one
        // that never comes fails the check below instead of looping for ever.
        for (int i = 0; i < 60 * 3 && !G_V_C::gameObjCharacter.get(); ++i) e.step();
        eng::GameObject* ship = G_V_C::gameObjCharacter.get();
        EXPECT_NE(ship, nullptr);
        if (!ship) return {};
        // The caption's template is a field of the item's ItemGet, so an item has to be spawned
        // before the caption can be.
        eng::GameObject* item = e.instantiate(e.getTemplate("Item_powerAdd"), {-1.5f, 0.0f}, 0.0f);
        e.step();
        Captions c;
        c.powerUp = e.instantiate(item->getComponent<game::ItemGet>()->ziPowerUp, {-1.0f, 0.0f}, 0.0f);
        auto* state = ship->getComponent<game::CharacterStateProperty>();
        c.lostPower = e.instantiate(state->ziLostPower, {1.0f, -1.0f}, 0.0f);
        for (int i = 0; i < 20; ++i) e.step();  // half-way through their rise
        return c;
    }

    // Declared before the game, so it is destroyed after it and still stands while the game shuts
    // down.
    e2e::LogCapture log;
    std::unique_ptr<app::Game> game;
};

// Keeps only the Text items of a freshly built frame, so a caption counts when it would be drawn,
// not merely because its object exists.
std::vector<std::string> drawnTexts(eng::Engine& e) {
    std::vector<std::string> out;
    for (const eng::UiDrawItem& i : e.module<eng::Renderer>()->buildFrame(e).ui)
        if (i.kind == eng::UiDrawItem::Kind::Text) out.push_back(i.text);
    return out;
}

bool contains(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST_F(CaptionsRun, BothChineseLanguagesRaiseTheCaptionsInChineseInTheGamesFont) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        Captions c = raise(language);
        ASSERT_TRUE(c.powerUp && c.lostPower);
        EXPECT_EQ(c.powerUp->getComponent<eng::SpriteRenderer>(), nullptr);
        EXPECT_EQ(c.lostPower->getComponent<eng::SpriteRenderer>(), nullptr);
        const std::vector<std::string> texts = drawnTexts(game->engine());
        EXPECT_TRUE(contains(texts, "火力提升"));
        EXPECT_TRUE(contains(texts, "火力下降"));
        // The picture is written only when the variable names a folder, so an ordinary run leaves
        // no file.
        if (language == 1 && std::getenv("BRAK_CAPTION_SHOTS")) {
            auto fonts = std::make_shared<eng::FontLibrary>();
            const std::string path = std::string(std::getenv("BRAK_CAPTION_SHOTS")) + "/captions.png";
            e2e::shootFrame(game->engine(), fonts, path, {16, 0.95});
        }
    }
}

TEST_F(CaptionsRun, EnglishAndTheOtherLanguagesRaiseTheBlockLetters) {
    for (int language : {0, 3, 4}) {
        SCOPED_TRACE(language);
        Captions c = raise(language);
        ASSERT_TRUE(c.powerUp && c.lostPower);
        EXPECT_NE(c.powerUp->getComponent<eng::SpriteRenderer>(), nullptr);
        EXPECT_NE(c.lostPower->getComponent<eng::SpriteRenderer>(), nullptr);
        EXPECT_EQ(c.powerUp->getComponent<eng::WorldText>(), nullptr);
        EXPECT_FALSE(contains(drawnTexts(game->engine()), "火力提升"));
    }
}

// Every glyph of the Chinese captions is the font's own, never the missing-glyph box.
TEST(CaptionFont, TheGamesFontHasEveryGlyphOfTheChineseCaptions) {
    eng::FontLibrary fonts;
    if (!fonts.available()) GTEST_SKIP() << fonts.problem();
    // The two captions share their first two characters, so six code points cover all eight. The
    // u32string leaves out the literal's closing zero, which would otherwise be asked for as a
    // glyph.
    for (char32_t cp : std::u32string(U"火力提升下降")) EXPECT_TRUE(fonts.hasGlyph(cp)) << static_cast<uint32_t>(cp);
}

}  // namespace
