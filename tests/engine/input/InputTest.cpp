/*
 * Checks the path of pointer input from script text to what a component sees in its update. The
 * first tests parse scripts and compare the resulting events, commands or error. The fixture then
 * runs an engine with an Input module and a probe that writes the pointer's state down as a short
 * word each frame, so one list comparison covers several frames. Events, scripted or injected, are
 * applied when a frame begins, so they have to be handed over before the step that should show
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;

namespace {

// Both limits still count as on the screen: 1080 1920 is accepted further down, while 1921 and -1
// are refused.
constexpr Vec2 kScreen{1080.0f, 1920.0f};

TEST(InputScript, GoodLinesBecomeEventsInOrder) {
    // The comment line, the blank line, the carriage return, the tab and the extra spaces must
    // yield no events and no errors. Frame numbers may repeat or skip but not go back.
    auto r = parseInputScript("# a tap and a drag\n"
                              "1 down 540 960\n"
                              "\n"
                              "1 up 540 960\r\n"
                              "  3\tdown 0 0  \n"
                              "4 move 1080 1920\n"
                              "4 move 10.5 20.25\n"
                              "9 up 10.5 20.25",
                              kScreen);
    // The streamed text is evaluated only when the assertion fails, so error is not read after a
    // successful parse.
    ASSERT_TRUE(r.ok()) << r.error->line << ": " << r.error->message;
    using T = PointerEvent::Type;
    std::vector<ScriptedPointerEvent> want = {
        {1, {T::Down, {540, 960}}}, {1, {T::Up, {540, 960}}},          {3, {T::Down, {0, 0}}},
        {4, {T::Move, {1080, 1920}}}, {4, {T::Move, {10.5f, 20.25f}}}, {9, {T::Up, {10.5f, 20.25f}}},
    };
    EXPECT_EQ(r.events, want);
}

TEST(InputScript, TheFirstBadLineIsReportedWithItsNumberAndFault) {
    struct Row {
        const char* text;
        int line;
        // Only a part of the message, searched for as a substring, so the rest of the wording may
        // change without touching the table.
        const char* fault;
    };
    const Row rows[] = {
        {"1 down 10 10\n1 up 10", 2, "found 3 words"},
        {"1 down 10 10 extra", 1, "found 5 words"},
        {"0 down 10 10", 1, "frame '0'"},
        {"-2 down 10 10", 1, "frame '-2'"},
        {"x down 10 10", 1, "frame 'x'"},
        {"1.5 down 10 10", 1, "frame '1.5'"},
        {"5 down 1 1\n3 up 1 1", 2, "frame 3 comes after frame 5"},
        {"1 press 10 10", 1, "found 'press'"},
        {"1 DOWN 10 10", 1, "found 'DOWN'"},
        {"1 down ten 10", 1, "X 'ten'"},
        {"1 down 10 10px", 1, "Y '10px'"},
        {"1 down nan 10", 1, "X 'nan'"},
        {"1 down -1 10", 1, "off the"},
        {"1 down 10 1921", 1, "off the"},
        {"1 down 1 1\n2 down 1 1", 2, "already down"},
        {"1 up 1 1", 1, "not down"},
    };
    for (const Row& r : rows) {
        auto res = parseInputScript(r.text, kScreen);
        ASSERT_FALSE(res.ok()) << r.text;
        EXPECT_EQ(res.error->line, r.line) << r.text;
        EXPECT_NE(res.error->message.find(r.fault), std::string::npos) << r.text << " -> " << res.error->message;
        EXPECT_TRUE(res.events.empty()) << "nothing half-parsed is handed on";
    }
}

TEST(InputScript, TapSetPauseAndResumeLinesBecomeCommandsBesideThePointer) {
    auto r = parseInputScript("2 down 10 10\n"
                              "3 tap Pause panel/Continue\n"
                              "3 tap PPObj/pdBarObj 0.5 0.95\n"
                              "4 up 10 10\n"
                              "5 set characterId=7\n"
                              "6 pause\n"
                              "9 resume\n",
                              kScreen);
    ASSERT_TRUE(r.ok()) << r.error->line << ": " << r.error->message;
    using V = ScriptedCommand::Verb;
    // A tap without numbers gets the point (0.5, 0.5). Its path may contain a space, as in "Pause
    // panel/Continue", so the parser can't treat each word as a separate argument. A set line
    // keeps FIELD=VALUE as one text.
    std::vector<ScriptedCommand> want = {
        {3, V::Tap, "Pause panel/Continue", {0.5f, 0.5f}}, {3, V::Tap, "PPObj/pdBarObj", {0.5f, 0.95f}},
        {5, V::Set, "characterId=7"},                      {6, V::Pause},
        {9, V::Resume},
    };
    EXPECT_EQ(r.commands, want);
    // Pointer lines and commands may be mixed in the script but end up in two lists, each in
    // script order.
    EXPECT_EQ(r.events.size(), 2u);
}

TEST(InputScript, ABadCommandLineIsReportedLikeABadPointerLine) {
    struct Row {
        const char* text;
        const char* fault;
    };
    // Commands follow the pointer lines' rules for frame numbers: they start at 1 and may not go
    // back. A tap's point is a fraction, so 1.5 and -0.1 are refused.
    const Row rows[] = {
        {"3 tap", "no path"},
        {"3 tap agreeBut 1.5 0.5", "between 0 and 1"},
        {"3 tap agreeBut 0.5 -0.1", "between 0 and 1"},
        {"3 set characterId", "FIELD=VALUE"},
        {"3 set =7", "FIELD=VALUE"},
        {"3 pause now", "found 3 words"},
        {"0 resume", "frame '0'"},
        {"5 pause\n4 resume", "frame 4 comes after frame 5"},
        {"3 press agreeBut", "found 'press'"},
    };
    for (const Row& row : rows) {
        auto res = parseInputScript(row.text, kScreen);
        ASSERT_FALSE(res.ok()) << row.text;
        EXPECT_NE(res.error->message.find(row.fault), std::string::npos) << row.text << " -> " << res.error->message;
        EXPECT_TRUE(res.commands.empty());
    }
}

struct InputFixture : ::testing::Test {
    Engine engine{testing_support::fixed()};
    // Declared after engine because its initialiser uses it.
    Input* input = engine.addModule<Input>();
    // What an update saw in each frame: p = pressed, h = held, r = released.
    std::vector<std::string> seen;
    struct Probe : ComponentOf<Probe> {
        std::vector<std::string>* out = nullptr;
        void update() override {
            const PointerState& p = pointer();
            // A press at x = 100 gives "ph@100". The cast drops any fraction, and an idle pointer
            // leaves only the "@" and its last x.
            out->push_back(std::string(p.pressed ? "p" : "") + (p.held ? "h" : "") + (p.released ? "r" : "") + "@" +
                           std::to_string(static_cast<int>(p.position.x)));
        }
    };
    void SetUp() override {
        GameObject* o = engine.createObject("probe");
        o->addComponent<Probe>()->out = &seen;
        // Uses up frame 1, so the first step in a test is frame 2; script frame numbers have to
        // allow for that.
        engine.step();  // frame 1: the probe starts
        seen.clear();
    }
};

TEST_F(InputFixture, ScriptedEventsOfAFrameApplyAtTheStartOfThatFrameAndEdgesLastOneFrame) {
    auto r = parseInputScript("3 down 100 5\n4 move 200 5\n6 up 300 5\n7 down 400 5\n7 up 410 5\n", kScreen);
    ASSERT_TRUE(r.ok());
    input->setScript(r.events);
    engine.run(7);  // frames 2..8
    // Frame 5 has no event and stays held at 200. In frame 7 the down and up both apply before
    // update, so it sees pressed and released but not held, at the later position 410. Frame 8 has
    // lost both edges and keeps the position.
    EXPECT_EQ(seen, (std::vector<std::string>{"@0", "ph@100", "h@200", "h@200", "r@300", "pr@410", "@410"}));
    EXPECT_EQ(input->scriptRemaining(), 0u);
}

TEST_F(InputFixture, InjectedEventsApplyAtTheNextFrameStart) {
    input->inject({PointerEvent::Type::Down, {50, 60}});
    EXPECT_FALSE(pointer().pressed) << "not before the frame begins";
    engine.step();
    input->inject({PointerEvent::Type::Down, {70, 60}});  // a repeated down only moves
    engine.step();
    input->inject({PointerEvent::Type::Up, {80, 60}});
    // The pointer is already up after the line before, so this second up only moves it: one
    // release is seen, at 90.
    input->inject({PointerEvent::Type::Up, {90, 60}});
    engine.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"ph@50", "h@70", "r@90"}));
}

TEST_F(InputFixture, ThePointerIsReadAlsoWhileTheGameIsPaused) {
    engine.setTimeScale(0.0f);
    input->inject({PointerEvent::Type::Down, {5, 5}});
    // Scale 0 stops the scaled clock but not the frames, and events are applied per frame, so a
    // paused game can still be tapped.
    engine.step();
    EXPECT_TRUE(input->pointer().pressed);
}

TEST(InputAbsent, WithoutAnInputModuleThePointerIsIdle) {
    Engine engine;
    // The free function pointer() also works with no Input module added and then reports neither
    // pressed nor held, so components can call it without checking for the module.
    EXPECT_FALSE(pointer().pressed);
    EXPECT_FALSE(pointer().held);
}

}  // namespace
