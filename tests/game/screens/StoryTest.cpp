// The story screen: which story and rate each system language gets, the typing with its rounding
// and its cap, a text that is already long enough, stopped time, and the font size.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/screens/StoryTextDaying.h"
#include "tests/engine/support/LogCapture.h"

namespace {

namespace texts = game::story_texts;

class StoryTest : public ::testing::Test {
protected:
    // The screen size is shared by the whole process, so a test that changed it must not leave it
    // behind.
    ~StoryTest() override { eng::Screen::reset(); }

    // The screen as the scene lays it out, started by the first frame.
    void open(std::string_view language, std::string preset = {}) {
        // Must come before the first frame, because the story is chosen in the start. A failed
        // assertion here leaves open() early, with the text and story pointers still null.
        ASSERT_TRUE(eng::platform().setLanguageOverride(language));
        eng::GameObject* canvas = engine.createObject("Page");
        canvas->addComponent<eng::ui::Canvas>();
        text = engine.createObject("dialogText", canvas)->addComponent<eng::ui::Text>();
        text->text = std::move(preset);
        story = engine.createObject("Story")->addComponent<game::StoryTextDaying>();
        story->dialogText = text;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    const std::string& shown() const { return text->text; }

    testing_support::LogCapture log;
    eng::Engine engine;
    eng::ui::Text* text = nullptr;
    game::StoryTextDaying* story = nullptr;
};

TEST_F(StoryTest, TheSystemLanguageNameChoosesTheStoryAndItsRate) {
    struct Case {
        std::string_view language;
        std::string_view story;
        float speed;
    };
    const Case cases[] = {
        {"ChineseSimplified", texts::kSimplifiedChinese, 10.0f},
        {"Chinese", texts::kSimplifiedChinese, 10.0f},
        {"ChineseTraditional", texts::kTraditionalChinese, 10.0f},
        {"Japanese", texts::kEnglish, 30.0f},
        {"Korean", texts::kEnglish, 30.0f},
        {"English", texts::kEnglish, 30.0f},
    };
    for (const Case& c : cases) {
        // A fresh engine per case gives each story its own start under the language set below.
        eng::Engine e;
        ASSERT_TRUE(eng::platform().setLanguageOverride(c.language));
        auto* s = e.createObject("Story")->addComponent<game::StoryTextDaying>();
        s->dialogText = e.createObject("dialogText")->addComponent<eng::ui::Text>();
        // The start has not run yet, so the component still holds its placeholder text.
        EXPECT_EQ(s->story(), texts::kPlaceholder) << "nothing is chosen before the start";
        e.step();
        EXPECT_EQ(s->story(), c.story) << c.language;
        EXPECT_EQ(s->rate(), c.speed) << c.language;
    }
}

TEST_F(StoryTest, TheStoriesKeepTheirSignatureLines) {
    EXPECT_TRUE(texts::kEnglish.ends_with("meteor. \n   --Corvane"));
    EXPECT_TRUE(texts::kSimplifiedChinese.starts_with("我在太空站坚守了30年，孩子们现在长成怎么样呢？\n\n我曾用凶猛的炮火轰灭无数入侵的敌人"));
    EXPECT_TRUE(texts::kTraditionalChinese.starts_with("我在太空戰堅守了30年，孩子們現在成長怎麼樣呢？\n\n我曾用兇猛的炮火轟滅無數入侵的敵人"));
    EXPECT_NE(texts::kSimplifiedChinese.find("\n\n可是我不能改变孩子们的信念"), std::string_view::npos);
    EXPECT_NE(texts::kTraditionalChinese.find("\n\n可是我不能改變孩子們的信念"), std::string_view::npos);
    for (std::string_view s : {texts::kSimplifiedChinese, texts::kTraditionalChinese})
        EXPECT_TRUE(s.ends_with("。\n         ——Corvane"));
}

TEST_F(StoryTest, TheCountRoundsHalvesToEven) {
    // 30 characters a second at 1/60 s: the count grows by exactly 0.5 a frame, starting in the
    // start's own frame.
    open("English");
    // Two shows for the counts 1.5, 2.0 and 2.5, which is why "I'" stands for three frames, while
    // 0.5 rounds down to nothing.
    const char* expected[] = {"", "I", "I'", "I'", "I'", "I'v", "I've"};  // 0.5 1 1.5 2 2.5 3 3.5
    for (const char* e : expected) {
        frames(1);
        EXPECT_EQ(shown(), e);
    }
    struct Case {
        float in, out;
    };
    for (Case c : {Case{0.4f, 0.0f}, {0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {2.6f, 3.0f}, {7.0f, 7.0f}})
        EXPECT_EQ(game::roundHalfToEven(c.in), c.out) << c.in;
}

// Ten characters a second over 30 frames of 1/60 s is 5 characters, and 10 after 60 frames. Each
// Chinese character and each digit counts as one. The language is given here as a locale name, not
// a system language name.
TEST_F(StoryTest, TraditionalChineseTypesTenCharactersASecond) {
    open("zh_TW");
    frames(30);
    EXPECT_EQ(shown(), "我在太空戰");
    frames(30);
    EXPECT_EQ(shown(), "我在太空戰堅守了30");
}

TEST_F(StoryTest, ALongFrameShowsTheWholeStoryAndTheTypingEndsOneFrameLater) {
    // One frame now lasts 10000 / 60, about 167 s, which at 30 characters a second counts to 5000,
    // past the end of the story. The count has to be capped at the story's length.
    engine.setTimeScale(10000.0f);
    open("English");
    frames(1);
    EXPECT_EQ(shown(), texts::kEnglish);
    frames(1);  // finds the story complete and ends
    // Emptied on purpose: typing that was still running would fill the text again within the next
    // frames.
    text->text.clear();
    frames(5);
    EXPECT_EQ(shown(), "") << "nothing types once the story has been shown";
}

TEST_F(StoryTest, ATextAlreadyAsLongAsTheStoryIsLeftAlone) {
    // The length is counted in UTF-16 units, as the typing counts it, with one 'x' for each. The
    // content differs from the story, so the length alone decides that nothing is typed.
    const std::string full(eng::ui::utf16Length(texts::kEnglish), 'x');
    open("English", full);
    frames(10);
    EXPECT_EQ(shown(), full);
}

TEST_F(StoryTest, StoppedTimeHoldsTheTypingUntilTimeRunsAgain) {
    open("English");
    frames(7);
    // Seven frames make a count of 3.5, shown as 4 characters. The count itself is kept through
    // the stop, so typing goes on from 3.5 and not from 4.
    ASSERT_EQ(shown(), "I've");
    engine.setTimeScale(0.0f);
    frames(100);
    EXPECT_EQ(shown(), "I've");
    engine.setTimeScale(1.0f);
    frames(3);  // 4.0, 4.5 (still four), 5.0
    EXPECT_EQ(shown(), "I've ");
}

TEST_F(StoryTest, TheFontIsAnEighteenthOfTheScreensWidth) {
    // The division drops the remainder: 1000 / 18 is 55.6 and gives 55, while 1080 and 540 divide
    // evenly into 60 and 30.
    for (auto [width, size] : {std::pair{1080, 60}, {1000, 55}, {540, 30}}) {
        eng::Screen::setSize(width, 1920);
        eng::Engine e;
        ASSERT_TRUE(eng::platform().setLanguageOverride("English"));
        auto* s = e.createObject("Story")->addComponent<game::StoryTextDaying>();
        eng::ui::Text* t = e.createObject("dialogText")->addComponent<eng::ui::Text>();
        s->dialogText = t;
        e.step();
        EXPECT_EQ(t->fontSize, size) << width;
    }
}

}  // namespace
