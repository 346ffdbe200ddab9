/*
 * Runs the rewarded-video layer in a small engine and checks it from three sides: the texts in the
 * built frame, the video events in the order they arrive, and the pointer the game is left with.
 * The fixture wires up the modules and records each event; the tests then bring a video up, inject
 * presses and step frames. Injected input and elapsed time take effect only through a step, so
 * checks follow one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/RewardedVideoOverlay.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using namespace eng::ads;

namespace {

constexpr const char* kUnit = "0123456789abcdef";

// The window's layer on a 1080 x 1920 screen, a video of 1 s ready to show.
class OverlayTest : public testing::Test {
protected:
    // At 1/64 s a frame, the video of 1 s lasts 64 frames.
    OverlayTest() : engine(EngineConfig{.frameTime = 1.0 / 64.0}) {
        // The screen size is shared static state, and the layout read at the end of this
        // constructor depends on it, so it is reset first.
        Screen::reset();
        input = engine.addModule<Input>();
        engine.addModule<Renderer>();
        video = engine.addModule<RewardedVideoService>();
        video->setScript({.loadTime = 0.0, .videoLength = 1.0, .pauseAround = false});
        overlay = engine.addModule<RewardedVideoOverlay>();
        // The game's UI, connected after the layer: the layer still covers it.
        engine.module<Renderer>()->addUiPass([](std::vector<UiDrawItem>& out, Vec2) {
            UiDrawItem game;
            game.kind = UiDrawItem::Kind::Text;
            game.text = "Game";
            out.push_back(game);
        });
        for (int k = 0; k < kVideoEventKinds; ++k)
            video->subscribe(static_cast<VideoEvent>(k), this, [this](const VideoEventData& d) { heard.push_back(d.kind); });
        layout = RewardedVideoOverlay::layoutFor(Screen::size());
    }
    // Brings the video up and then empties the record, so tests see only the events that follow. A
    // failed ASSERT here leaves this helper but not the test that called it.
    void showVideo() {
        video->load(kUnit);
        engine.run(2);
        ASSERT_NE(video->show(kUnit), 0u);
        engine.step();
        heard.clear();
    }
    Vec2 centre(Rect r) const { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
    // Press and release fall in separate frames, so each click also moves the video on by 2/64 s.
    void click(Vec2 at) {
        input->inject({PointerEvent::Type::Down, at});
        engine.step();
        input->inject({PointerEvent::Type::Up, at});
        engine.step();
    }
    // Builds a frame without stepping the engine, so no video time passes; the texts keep their
    // draw order.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const UiDrawItem& it : engine.module<Renderer>()->buildFrame(engine).ui)
            if (it.kind == UiDrawItem::Kind::Text) out.push_back(it.text);
        return out;
    }

    // Declared before the engine, so it is built earlier and destroyed later.
    testing_support::LogCapture log;
    Engine engine;
    Input* input = nullptr;
    RewardedVideoService* video = nullptr;
    RewardedVideoOverlay* overlay = nullptr;
    RewardedVideoOverlay::Layout layout;
    std::vector<VideoEvent> heard;
};

TEST_F(OverlayTest, TheLayerCountsTheVideoDownAndSkipClosesItWithoutTheReward) {
    EXPECT_EQ(texts(), std::vector<std::string>{"Game"});
    showVideo();
    EXPECT_TRUE(overlay->showing());
    EXPECT_EQ(texts(), (std::vector<std::string>{"Game", "Rewarded video", "1", "Skip"}));
    click(centre(layout.button));
    EXPECT_EQ(heard, (std::vector{VideoEvent::Hidden}));
    EXPECT_EQ(video->counts().rewards, 0);
    engine.step();
    EXPECT_FALSE(overlay->showing());
    EXPECT_EQ(texts(), std::vector<std::string>{"Game"});
}

TEST_F(OverlayTest, OnceTheVideoHasRunOutCloseTakesSkipsPlaceAndPaysAClickOnTheVideoIsAClick) {
    showVideo();
    // 70 frames are about 1.09 s, just past the video's end.
    engine.run(70);  // the layer waits for its button
    EXPECT_TRUE(overlay->showing());
    EXPECT_EQ(texts(), (std::vector<std::string>{"Game", "Rewarded video", "0", "Close"}));
    click(centre(layout.video));
    click({5.0f, 5.0f});  // outside the panel: nothing
    // No reward has been heard although the countdown stands at 0: it arrives with the click on
    // Close, ahead of Hidden.
    EXPECT_EQ(heard, (std::vector{VideoEvent::Clicked}));
    click(centre(layout.button));
    EXPECT_EQ(heard, (std::vector{VideoEvent::Clicked, VideoEvent::RewardReceived, VideoEvent::Hidden}));
}

TEST_F(OverlayTest, TheLayerSpeaksTheWordsItIsGivenAskingForThemAsItDraws) {
    std::string close = "閉じる";
    // The words are captured by reference, so assigning to close below changes the button without
    // another setTexts.
    overlay->setTexts([&] { return RewardedVideoOverlay::Texts{.title = "リワード動画", .skip = "スキップ", .close = close}; });
    showVideo();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Game", "リワード動画", "1", "スキップ"}));
    close = "닫기";
    engine.run(70);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Game", "リワード動画", "0", "닫기"}));
}

// A finger that was down when the video came sees its release; the press that closed the video
// stays with the layer until it goes up.
TEST_F(OverlayTest, WhileTheLayerShowsTheGameSeesNoPointer) {
    input->inject({PointerEvent::Type::Down, {540, 1500}});
    engine.step();
    ASSERT_TRUE(input->pointer().held);
    showVideo();
    // No Up was injected: the layer alone ends the hold.
    EXPECT_FALSE(input->pointer().held);
    input->inject({PointerEvent::Type::Up, {540, 1500}});
    engine.step();
    input->inject({PointerEvent::Type::Down, {540, 1500}});
    engine.step();
    EXPECT_TRUE(input->rawPointer().pressed);
    EXPECT_FALSE(input->pointer().pressed);
    EXPECT_FALSE(input->pointer().held);
    input->inject({PointerEvent::Type::Up, {540, 1500}});
    engine.step();

    input->inject({PointerEvent::Type::Down, centre(layout.button)});
    engine.step();
    input->inject({PointerEvent::Type::Up, centre(layout.button)});
    // Release and new press share one frame, so this press begins before the layer has gone.
    input->inject({PointerEvent::Type::Down, centre(layout.button)});  // a second press, held on
    engine.step();
    engine.run(3);
    EXPECT_FALSE(overlay->showing());
    EXPECT_FALSE(input->pointer().held) << "the press that began on the layer stays there";
    input->inject({PointerEvent::Type::Up, centre(layout.button)});
    engine.step();
    // The game never saw this press begin, so it must not see a release either; the next Down is
    // its first.
    EXPECT_FALSE(input->pointer().released);
    input->inject({PointerEvent::Type::Down, {540, 1500}});
    engine.step();
    EXPECT_TRUE(input->pointer().pressed);
    EXPECT_TRUE(input->pointer().held);
}

}  // namespace
