/*
 * Moves a character capsule against floors, walls, steps and ramps at 60 moves a second and checks
 * where it ends up and whether it keeps its footing. Walk adds a steady downward push to every
 * move, and StandAt puts the body down and settles it first. Position is at the feet, so a
 * standing body rests one skin width above the ground.
 */
#include "engine/physics/character_collider.h"

#include "engine/physics/physics.h"
#include "support/solids.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::AddBox;
using support::IsNear;

constexpr float kRadius = 0.3f;
constexpr float kSkin = WalkLimits{}.skinWidth;
// The distance at which the body's axis comes to rest from a wall.
constexpr float kGap = kRadius + kSkin;

class Walker : public support::EngineTest {
 protected:
  Walker() {
    support::AddFloor();
    body.Move(kZero);
  }

  Vec3 Position() const { return body.Object().Position(); }
  void StandAt(Vec3 position) {
    body.Object().SetPosition(position);
    body.Move(kDown * 0.1f);
  }

  /// Walks at 60 moves a second, pressed to the ground, and counts the moves that end in the air.
  int Walk(Vec3 velocity, float seconds) {
    int airborne = 0;
    for (int i = 0; i < std::lround(seconds * 60); ++i) {
      // The push is 5 / 60, about 0.08 per move. It matters on slopes, where a fast walker drops
      // further than that in one move.
      body.Move((velocity + kDown * 5.0f) / 60.0f);
      airborne += !body.IsGrounded();
    }
    return airborne;
  }

  CharacterCollider& body = CreateObject("Walker").Add<CharacterCollider>(1.8f, kRadius);
};

TEST_F(Walker, StandsPerfectlyStillOnFlatGroundAndOnASlope) {
  AddBox<RampCollider>({5, 0, 0}, {9, 3, 5});
  for (const Vec3 place : {kZero, Vec3(7, 2, 2.5f)}) {
    StandAt(place);
    // Lets the body reach the ground first; after that its position must not change by even a
    // rounding error.
    Walk(kZero, 0.5f);
    const Vec3 rest = Position();
    EXPECT_EQ(Walk(kZero, 2), 0);
    EXPECT_EQ(Position(), rest);
  }
}

TEST_F(Walker, SlidesAlongAWallOfManyBlocksAndComesToRestInACorner) {
  // The wall is made of unit blocks, so a seam that catches the body would keep it from covering
  // the full 8 units along z.
  for (float z = -1; z < 10; ++z) AddBox({1, 0, z}, {2, 3, z + 1});
  AddBox({-5, 0, 10}, {5, 3, 11});

  Walk({4, 0, 4}, 2);
  EXPECT_THAT(Position(), IsNear(Vec3(1 - kGap, kSkin, 8), 0.01f));
  Walk({4, 0, 4}, 1);
  const Vec3 corner = Position();
  EXPECT_THAT(corner, IsNear(Vec3(1 - kGap, kSkin, 10 - kGap), 0.01f));
  Walk({4, 0, 4}, 1);
  EXPECT_EQ(Position(), corner);
  Walk({-4, 0, 0}, 0.5f);
  EXPECT_NEAR(Position().x, corner.x - 2, 0.01f);
}

TEST_F(Walker, DoesNotShakeInASharpCorner) {
  // Turned 15 degrees each way, the two walls cross at z = 5 and close in on the walker from both
  // sides.
  for (const float side : {-1.0f, 1.0f})
    AddBox({-0.1f, 0, -3}, {0.1f, 3, 13}).Object().SetRotation(YawRotation(15 * side));
  Walk({0.5f, 0, 40}, 1);
  const Vec3 rest = Position();
  Walk({0.5f, 0, 40}, 0.05f);
  EXPECT_THAT(Position(), IsNear(rest, 1e-3f));
  EXPECT_LT(rest.z, 5);
}

TEST_F(Walker, ClimbsLowStepsButNotHighOnesAtAnySpeed) {
  AddBox({-1, 0, 2}, {1, 0.3f, 90});
  AddBox({-1, 0, 2.5f}, {1, 0.6f, 90});
  // Both steps rise by 0.3, but this wall stands 0.45 above the second. It is only 0.05 thick,
  // while a move at speed 40 covers 0.67, so the path has to be tested and not just the end of it.
  AddBox({-1, 0, 4}, {1, 1.05f, 4.05f});
  for (const float speed : {1.0f, 5.0f, 40.0f}) {
    StandAt(kZero);
    EXPECT_EQ(Walk(kForward * speed, 5), 0) << speed;
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0.6f + kSkin, 4 - kGap), 0.01f)) << speed;
  }
}

TEST_F(Walker, KeepsItsSpeedAndItsFootingUpAndDownARamp) {
  AddBox<RampCollider>({-2, 0, 4}, {2, 4, 12});
  AddBox({-2, 0, 12}, {2, 4, 60});
  // The ramp falls by half of what is walked. At speed 40 a move goes 0.67 forward and 0.33 down,
  // far more than the push of 0.08, so the body must be drawn down to the ground to stay on it.
  // The walk takes 20 / speed seconds, so arriving at z = 20 shows that the slope cost no speed.
  for (const float speed : {5.0f, 40.0f}) {
    StandAt(kZero);
    EXPECT_EQ(Walk(kForward * speed, 20 / speed), 0) << speed;
    EXPECT_THAT(Position(), IsNear(Vec3(0, 4 + kSkin, 20), 0.05f)) << speed;
    EXPECT_EQ(Walk(kForward * -speed, 20 / speed), 0) << speed;
    EXPECT_THAT(Position(), IsNear(Vec3(0, kSkin, 0), 0.05f)) << speed;
  }
}

TEST_F(Walker, CannotClimbASteepFaceAndSlidesDownIt) {
  AddBox<RampCollider>({-2, 0, 2}, {2, 6, 5});
  Walk(kForward * 8.0f, 2);
  EXPECT_LT(Position().y, 0.1f);

  // The face is 4 high at z = 4, so the body starts above it and has to come down to the floor.
  StandAt({0, 5, 4});
  EXPECT_GT(Walk(kZero, 2), 10);
  EXPECT_NEAR(Position().y, kSkin, 0.01f);
}

TEST_F(Walker, IsNotPulledDownOverADrop) {
  AddBox({-2, 0, -2}, {2, 0.6f, 2});
  StandAt({0, 0.6f, 1.9f});
  // One single move carries the body from z = 1.9 to about 2.57, clear of the edge. The drop of
  // 0.6 is too deep for it to be drawn down, so that move ends in the air.
  EXPECT_EQ(Walk(kForward * 40.0f, 1 / 60.0f), 1);
}

TEST_F(Walker, IsStoppedByACeilingUntilItIsShortEnough) {
  AddBox({-2, 1.3f, 2}, {2, 2, 6});
  Walk(kForward * 5.0f, 1);
  EXPECT_LT(Position().z, 2);

  body.SetSize(1, kRadius);
  // Half the new height, which keeps the feet at the object's position.
  body.SetCentre(kUp * 0.5f);
  Walk(kForward * 5.0f, 0.5f);
  body.Move(kUp * 3.0f);
  // A body of height 1 under a ceiling at 1.3 can rise to 0.3, less the skin.
  EXPECT_NEAR(Position().y, 0.3f - kSkin, 0.01f);
}

TEST_F(Walker, LeavesTheGroundItWasPutIntoAndPassesThroughSeparatedLayers) {
  body.Object().SetPosition({0, -0.6f, 0});
  // Even a move of zero length pushes the body out of what it overlaps.
  body.Move(kZero);
  EXPECT_NEAR(Position().y, kSkin, 0.005f);
  EXPECT_TRUE(body.IsGrounded());

  AddBox({-1, 0, 1}, {1, 2, 2}, ColliderRole::Solid, Layer{4});
  Physics().contacts.Separate(Layer{4}, {Layer::Default});
  Walk(kForward * 5.0f, 1);
  EXPECT_NEAR(Position().z, 5, 0.01f);
}

}  // namespace
}  // namespace engine
