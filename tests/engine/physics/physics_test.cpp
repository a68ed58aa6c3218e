/*
 * Casts and overlaps simple shapes against colliders and compares the hits with distances worked
 * out by hand. The tests cover precision far from a collider's centre, colliders whose parent was
 * moved, turned and scaled, shapes that overlap something at the start, and filters by layer and
 * trigger.
 */
#include "engine/physics/physics.h"

#include "support/solids.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::AddBox;
using support::IsNear;
using Casts = support::EngineTest;

constexpr Layer kOther{3};

TEST_F(Casts, AreExactAtTheFarEndOfALongBox) {
  AddBox({-30, -1, -900}, {30, 0, 0});
  // Each distance is the height of the shape's lowest point above the box top at y = 0: 2 - 0.3 =
  // 1.7 for the sphere, 2 - 0.5 = 1.5 for both capsules, as the tilted one touches with its lower
  // end.
  const struct {
    Shape shape;
    float distance;
  } cases[] = {{Shape::Point({5, 2, -899}), 2},
               {Shape::Sphere({5, 2, -899}, 0.3f), 1.7f},
               {Shape::Capsule({5, 3, -899}, {5, 2, -899}, 0.5f), 1.5f},
               {Shape::Capsule({5, 2, -899}, {7, 2.1f, -898}, 0.5f), 1.5f}};
  for (const auto& [shape, distance] : cases) {
    // The direction has a length of 4, yet distances come out in world units, so its length does
    // not scale them.
    const auto hit = Physics().Cast(shape, {0, -4, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, distance, 2e-4f);
    EXPECT_THAT(hit->point, IsNear(Vec3(5, 0, -899), 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(kUp, 1e-4f));
    EXPECT_FALSE(Physics().Cast(shape, kDown, distance - 0.01f));
  }
  // Only 0.001 from the side edge, the normal must still be that of the top.
  EXPECT_THAT(Physics().Cast(Shape::Point({29.999f, 1, -5}), kDown, 2)->normal, IsNear(kUp, 1e-4f));
}

TEST_F(Casts, MeetEveryKindOfColliderWhereItsObjectIsNow) {
  SceneObject& parent = CreateObject("Parent");
  parent.AddChild("Ramp").Add<RampCollider>(Vec3(2, 2, 2));
  parent.AddChild("Ball", {0, 0, 5}).Add<SphereCollider>(0.5f);
  parent.AddChild("Pill", {0, 0, 10}).Add<CapsuleCollider>(3.0f, 0.5f);
  // Queries once before the move, so a place remembered from here would spoil the checks that
  // follow.
  ASSERT_TRUE(Physics().FirstOverlap(Shape::Sphere({0, 0, 5}, 0.1f)));
  // The quarter turn takes z to x and the scale doubles it, so the ball goes from z = 5 to x = 110
  // and the pill from z = 10 to x = 120. Sizes double as well: the pill's half height of 1.5
  // becomes 3.
  parent.SetPose({{100, 0, 0}, YawRotation(90)});
  parent.SetLocalScale(kOne * 2.0f);

  const auto topAt = [](float x) { return Physics().Cast(Shape::Point({x, 10, 0}), kDown, 20).value(); };
  EXPECT_NEAR(topAt(101).point.y, 1, 1e-3f);
  EXPECT_THAT(topAt(101).normal, IsNear(Normalized(Vec3(-1, 1, 0)), 1e-3f));
  EXPECT_NEAR(topAt(110).point.y, 1, 1e-3f);
  EXPECT_NEAR(topAt(120).point.y, 3, 1e-3f);
  EXPECT_FALSE(Physics().FirstOverlap(Shape::Sphere({0, 0, 5}, 0.1f)));
  EXPECT_FALSE(Physics().FirstOverlap(Shape::Sphere({99, 1, 0}, 0.5f))) << "above the slope, inside its box";
}

TEST_F(Casts, ReportAnOverlapAtTheStartOnlyAmongAllHits) {
  // Created out of order, so that the sorting of the hits by distance shows.
  Collider& far = AddBox({-1, -1, 6}, {1, 1, 7});
  Collider& around = AddBox({-1, -1, -1}, {1, 1, 1});
  Collider& near = AddBox({-1, -1, 3}, {1, 1, 4});
  // The ball reaches back to z = 0.9 and so starts 0.1 inside the box around the origin.
  const Shape ball = Shape::Sphere({0, 0, 1.1f}, 0.2f);

  EXPECT_EQ(Physics().Cast(ball, kForward, 10)->collider.Get(), &near);
  const std::vector<Hit> hits = Physics().CastAll(ball, kForward, 10);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.Get(), &around);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[2].collider.Get(), &far);
}

TEST_F(Casts, SeeOnlyWhatTheFilterAllowsAndIsSwitchedOn) {
  Collider& trigger = AddBox({-1, -1, 1}, {1, 1, 2}, ColliderRole::Trigger);
  Collider& other = AddBox({-1, -1, 3}, {1, 1, 4}, ColliderRole::Solid, kOther);
  Collider& plain = AddBox({-1, -1, 5}, {1, 1, 6});
  const auto first = [](Filter filter) {
    // Without a hit this gives null, which matches none of the colliders.
    return Physics().Cast(Shape::Point(kZero), kForward, 10, filter).value_or(Hit{}).collider.Get();
  };

  EXPECT_EQ(first({}), &trigger);
  EXPECT_EQ(first({.triggers = Triggers::Ignore}), &other);
  EXPECT_EQ(first({{Layer::Default}, Triggers::Ignore}), &plain);
  // The capsule ends at z = 3.5, which reaches the second box but not the third at 5.
  EXPECT_THAT(Physics().AllOverlaps(Shape::Capsule(kZero, {0, 0, 3}, 0.5f)),
              testing::UnorderedElementsAre(&trigger, &other));

  trigger.SetEnabled(false);
  other.Object().Destroy();
  // A destroyed object stays until the end of the frame, so one has to pass before the cast.
  Step();
  EXPECT_EQ(first({}), &plain);
}

}  // namespace
}  // namespace engine
