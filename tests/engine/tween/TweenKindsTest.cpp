/*
 * Steps a small scene frame by frame and checks what tweens of position, scale, rotation, colour
 * and plain numbers write to their targets. A test makes a tween, runs as many frames as its
 * length needs and compares the value, often bit for bit, which works because a frame is exactly
 * 1/64 s. A length of 0.5 s is thus 32 frames, while 0.2 s, being 12.8 frames, needs 13.
 */
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using tween_test::Mover;
using tween_test::TweenTest;

namespace {

// The parent's offset of (100, 50) keeps world and local values apart, so a tween that wrote the
// wrong one would miss: the last local position (1000, 250) has to read as (1100, 300) in the
// world.
TEST_F(TweenTest, PositionTweensMoveTheWorldOrLocalPositionOrOneAxisOfIt) {
    GameObject* parent = engine.createObject("parent");
    parent->transform().setPosition({100.0f, 50.0f});
    obj->transform().setParent(parent, false);
    obj->transform().setLocalPosition({1.0f, 2.0f});

    tween::moveTo(obj, {4.0f, 8.0f}, 0.5f);
    frames(32);
    EXPECT_EQ(obj->transform().position(), Vec2(4.0f, 8.0f));
    tween::moveX(obj, 110.0f, 0.5f);
    frames(32);
    EXPECT_EQ(obj->transform().position(), Vec2(110.0f, 8.0f));
    tween::moveY(obj, 60.0f, 0.5f);
    frames(32);
    EXPECT_EQ(obj->transform().position(), Vec2(110.0f, 60.0f));

    tween::localMoveTo(obj, {-1.0f, -2.0f}, 0.5f);
    frames(32);
    EXPECT_EQ(obj->transform().localPosition(), Vec2(-1.0f, -2.0f));
    tween::localMoveX(obj, 1000.0f, 0.2f);
    frames(13);
    EXPECT_EQ(obj->transform().localPosition(), Vec2(1000.0f, -2.0f));
    tween::localMoveY(obj, 250.0f, 0.2f);
    frames(13);
    EXPECT_EQ(obj->transform().localPosition(), Vec2(1000.0f, 250.0f));
    EXPECT_EQ(obj->transform().position(), Vec2(1100.0f, 300.0f));
}

// Frame 32 also fixes when the start is read. The tween takes x as 0 when made; a start read in
// its first step, after the mover's first update, would be 1 and give 32.5 half way.
TEST_F(TweenTest, AnAxisTweenOverridesAPerFrameMoveOnItsAxisAndLeavesTheOtherAxisToIt) {
    obj->addComponent<Mover>()->step = {1.0f, 1.0f};
    tween::moveX(obj, 64.0f, 1.0f).ease(Ease::Linear);
    frames(32);
    EXPECT_EQ(x(), 32.0f) << "the tween writes x after the update moved it";
    EXPECT_EQ(y(), 32.0f);
    frames(40);
    EXPECT_EQ(x(), 64.0f + 8.0f) << "after the tween the mover has x again";
    EXPECT_EQ(y(), 72.0f);
}

// Both axis tweens run at once with different lengths: at frame 16 x is done while y is still
// short of 2, so each has to leave the other's axis alone.
TEST_F(TweenTest, ScaleTweensSetTheLocalScaleUniformlyOrOneAxisAtATime) {
    obj->transform().setLocalScale({0.2f, 0.2f});
    tween::scaleX(obj, 1.0f, 0.25f);
    tween::scaleY(obj, 2.0f, 0.5f);
    frames(16);
    EXPECT_EQ(obj->transform().localScale().x, 1.0f);
    EXPECT_LT(obj->transform().localScale().y, 2.0f);
    frames(16);
    EXPECT_EQ(obj->transform().localScale(), Vec2(1.0f, 2.0f));
    tween::scaleTo(obj, 1.2f, 0.5f);
    frames(32);
    EXPECT_EQ(obj->transform().localScale(), Vec2(1.2f, 1.2f));
    tween::scaleTo(obj, Vec2{2.5f, 0.5f}, 0.25f);
    frames(16);
    EXPECT_EQ(obj->transform().localScale(), Vec2(2.5f, 0.5f));
}

TEST_F(TweenTest, ARotationTweenTurnsTheShorterWay) {
    struct Row {
        float start, target;
        float from;  // the start brought into [0, 360)
        float turn;
    };
    // The turn is the target minus the normalised start, brought into -180 to 180 by whole
    // circles: 1000 to -1000 starts at 280, differs by -1280, and four circles make that 160. A
    // half turn keeps the sign of the difference, so -90 to 90 turns by -180 because the start
    // counts as 270.
    constexpr Row rows[] = {
        {0, 90, 0, 90},       {0, 485, 0, 125},      {350, 10, 350, 20},    {10, 350, 10, -20},
        {0, 180, 0, 180},     {0, -180, 0, -180},    {90, 270, 90, 180},    {270, 90, 270, -180},
        {-90, 90, 270, -180}, {450, 0, 90, -90},     {720, 180, 0, 180},    {-360, -180, 0, -180},
        {0, 540, 0, 180},     {0, -540, 0, -180},    {30, -330, 30, 0},     {-30, 30, 330, 60},
        {1000, -1000, 280, 160},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "from " << r.start << " to " << r.target);
        obj->transform().setLocalRotation(r.start);
        tween::rotateTo(obj, r.target, 1.0f).ease(Ease::Linear);
        frames(32);
        EXPECT_FLOAT_EQ(obj->transform().localRotation(), r.from + r.turn / 2.0f);
        frames(32);
        // The stored rotation is not wrapped: 1000 to -1000 ends at 440, and only the Euler
        // reading brings it back to 80.
        EXPECT_EQ(obj->transform().localRotation(), r.from + r.turn);
        EXPECT_FLOAT_EQ(obj->transform().localEuler(), normalizeAngle(r.target));
    }
}

// The 270 degrees are taken as they are; the shorter way would be -90 and end at -80.
TEST_F(TweenTest, ARelativeRotationTurnsAsFarAsItSays) {
    obj->transform().setLocalRotation(10.0f);
    tween::rotateTo(obj, 270.0f, 0.5f).relative();
    frames(32);
    EXPECT_EQ(obj->transform().localRotation(), 280.0f);
}

TEST_F(TweenTest, ColourAndAlphaTweensOfASpriteRenderer) {
    auto* sprite = obj->addComponent<SpriteRenderer>();
    sprite->color = {1.0f, 0.0f, 0.0f, 1.0f};
    tween::colorTo(sprite, Color{0.0f, 1.0f, 0.5f, 0.5f}, 0.5f).ease(Ease::Linear);
    frames(16);
    EXPECT_EQ(sprite->color, (Color{0.5f, 0.5f, 0.25f, 0.75f}));
    frames(16);
    EXPECT_EQ(sprite->color, (Color{0.0f, 1.0f, 0.5f, 0.5f}));
    tween::fadeTo(sprite, 0.0f, 0.5f);
    frames(32);
    EXPECT_EQ(sprite->color, (Color{0.0f, 1.0f, 0.5f, 0.0f})) << "a fade leaves the colour alone";
}

// The 40 frames outlast the 32 that the fade needs, so a tween that survived its renderer would
// have completed by then.
TEST_F(TweenTest, AColourTweenDiesWithItsRendererAlone) {
    auto* sprite = obj->addComponent<SpriteRenderer>();
    int completed = 0;
    TweenHandle h = tween::fadeTo(sprite, 0.0f, 0.5f).onComplete([&] { ++completed; });
    frames(2);
    engine.destroy(sprite);
    frames(40);
    EXPECT_FALSE(tween::isActive(h));
    EXPECT_EQ(completed, 0);
}

// The first value heard is 1, after one frame, and not the start value 0; the two spare frames add
// no call.
TEST_F(TweenTest, ANumberTweenHandsEveryStepsValueToItsSetter) {
    std::vector<float> seen;
    tween::number(obj, 0.0f, 4.0f, 4.0f / 64.0f, [&](float v) { seen.push_back(v); }).ease(Ease::Linear);
    frames(6);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST_F(TweenTest, ANumberTweenDiesWithTheComponentThatOwnsIt) {
    auto* owner = obj->addComponent<Mover>();
    int calls = 0;
    tween::number(owner, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    frames(2);
    engine.destroy(owner);
    frames(1);
    // Counted one frame after the destroy, so the test leaves open whether the setter still runs
    // in that frame. The tween is 64 frames long, so it is the owner's death that stops the calls
    // and not the tween's end.
    int atDeath = calls;
    frames(10);
    EXPECT_EQ(calls, atDeath);
    EXPECT_NE(engine.findByName("target"), nullptr) << "the object itself lives on";
}

}  // namespace
