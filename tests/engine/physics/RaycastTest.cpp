/*
 * Casts rays through small worlds and checks which collider is met first and how far its surface
 * is from the origin of the ray. Most tests cast without stepping the engine, since a ray reads
 * the colliders as they are at the time of the call. The result may be empty, so it is asserted
 * before its fields are read.
 */
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

struct RaycastTest : PhysicsTest {
    // Hands the object back so that the call can wrap circle() in one expression.
    GameObject* tagged(GameObject* o, const char* tag) {
        o->setTag(tag);
        return o;
    }
};

TEST_F(RaycastTest, TheFirstColliderAlongTheRayIsHitWithItsObjectTagAndDistance) {
    tagged(circle("far", {0, 6}), "Enemys");
    GameObject* near = tagged(circle("near", {0, 3}), "EnemyBullets");
    circle("beside", {2, 1});
    // The direction has length 5, yet the distance comes out in world units: 3 - 0.5 = 2.5.
    auto hit = physics->raycast({0, 0}, {0, 5}, 9.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), near);
    EXPECT_EQ(hit->tag, "EnemyBullets");
    EXPECT_EQ(hit->collider.get(), near->getComponent<Collider>());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
}

TEST_F(RaycastTest, ABoxIsHitOnItsTurnedFace) {
    GameObject* b = box("box", {0, 4}, {2, 2});
    // Half the diagonal of a 2 by 2 box is the square root of 2, so the corner is met at about
    // 2.59; unturned, the face would be at 3.
    b->transform().setRotation(45.0f);  // a corner points down at the ray
    auto hit = physics->raycast({0, 0}, {0, 1}, 9.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f - std::sqrt(2.0f), 1e-5f);
}

// The surface is at 4 - 0.5 = 3.5, between the two limits. An infinite limit is accepted, and a
// ray pointing away still misses.
TEST_F(RaycastTest, TheRayStopsAtItsMaximumDistance) {
    circle("at 4", {0, 4});
    EXPECT_FALSE(physics->raycast({0, 0}, {0, 1}, 3.4f));
    EXPECT_TRUE(physics->raycast({0, 0}, {0, 1}, 3.6f));
    EXPECT_TRUE(physics->raycast({0, 0}, {0, 1}, INFINITY));
    EXPECT_FALSE(physics->raycast({0, 0}, {0, -1}, INFINITY));
}

TEST_F(RaycastTest, TheFilterLetsTheRayPassThroughWhatItNames) {
    tagged(circle("bullet", {0, 3}), "EnemyBullets");
    GameObject* enemy = tagged(circle("enemy", {0, 6}), "Enemys");
    // Returning true skips the collider, so the ray passes the bullet at 2.5 and meets the enemy
    // at 6 - 0.5.
    auto hit = physics->raycast({0, 0}, {0, 1}, 9.0f,
                                [](const Collider& c) { return c.gameObject().compareTag("EnemyBullets"); });
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), enemy);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-5f);
}

TEST_F(RaycastTest, CollidersThatContainTheOriginAreNotHit) {
    circle("ship", {0, 0}, 1.0f);
    box("hull", {0, 0.5f}, {1, 1});
    GameObject* target = circle("target", {0, 5});
    // The origin lies inside both the circle and the box, whose y runs from 0 to 1. The target is
    // met at 5 - 0.5 - 0.2 = 4.3.
    auto hit = physics->raycast({0, 0.2f}, {0, 1}, 9.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), target);
    EXPECT_NEAR(hit->distance, 4.3f, 1e-5f);
}

// The template, the inactive object and the disabled collider all lie nearer on the ray than the
// expected hit.
TEST_F(RaycastTest, RaysReadWhereObjectsAreNowAndSkipCollidersOutOfTheWorld) {
    engine.registerTemplate("Shot", [](GameObject& root) { root.addComponent<CircleCollider>(); });
    engine.getTemplate("Shot")->transform().setPosition({0, 1});
    GameObject* off = circle("off", {0, 2});
    off->setActive(false);
    GameObject* disabled = circle("disabled", {0, 3});
    disabled->getComponent<Collider>()->setEnabled(false);
    GameObject* moved = circle("moved", {5, 5});
    engine.step();
    // The last step saw this object at (5, 5), off the ray, so a hit shows that its current
    // position is read.
    moved->transform().setPosition({0, 6});  // no step since
    auto hit = physics->raycast({0, 0}, {0, 1}, 9.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), moved);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-5f);
}

TEST_F(RaycastTest, ATieGoesToTheOlderCollider) {
    GameObject* first = circle("first", {0, 3});
    circle("second", {0, 3});
    auto hit = physics->raycast({0, 0}, {0, 1}, 9.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), first);
}

// Covers a direction of no length, a negative limit, a limit that is not a number and an origin
// that is not one. Each gives one line in the log.
TEST_F(RaycastTest, AnUnusableRayIsLoggedAndHitsNothing) {
    circle("target", {0, 3});
    std::vector<std::string> lines;
    log::setSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    EXPECT_FALSE(physics->raycast({0, 0}, {0, 0}, 9.0f));
    EXPECT_FALSE(physics->raycast({0, 0}, {0, 1}, -1.0f));
    EXPECT_FALSE(physics->raycast({0, 0}, {0, 1}, NAN));
    EXPECT_FALSE(physics->raycast({NAN, 0}, {0, 1}, 9.0f));
    log::setSink({});
    EXPECT_EQ(lines.size(), 4u);
}

}  // namespace
