/*
 * Spawns a character body and checks how it moves through IMover, reading the results from its
 * position, its Animator and its capsule. SpawnIdle stops the ability scheduler, so a test's own
 * calls are the only steering; the last test leaves the scheduler running and sends a jump message
 * and stick input instead. A figure must be spawned before its parts are fetched, and the
 * measuring helpers let frames pass, so the order of checks matters.
 */
#include "character/movers/mover.h"

#include "support/steered_figure.h"

namespace character {
namespace {

using engine::Vec3;
using support::IsNear;

/// A figure whose scheduler is off, so that the test alone drives the mover.
class Movers : public support::SteeredFigureTest {
 protected:
  IMover& SpawnIdle(const Builder& addBody = content::AddCharacterBody) {
    Spawn([](engine::SceneObject& root) { root.Get<AbilityScheduler>()->StopScheduler(); }, addBody);
    return Part<IMover>();
  }
};

TEST_F(Movers, KeepTheLastVelocityButForgetTheSpeedWhenNobodySteers) {
  IMover& mover = SpawnIdle();
  for (int frame = 0; frame < 60; ++frame) {
    // The yaw of 90 degrees turns the forward input {0, 1} towards +x, which is why (4, 0, 0) is
    // expected below.
    mover.Move({0, 1}, 4, engine::YawRotation(90));
    Step();
  }
  EXPECT_NEAR(Part<engine::Animator>().GetFloat("Speed"), 4, 0.01f);
  // Measuring runs frames without a Move call: the velocity survives them, while the animator's
  // Speed falls back to 0.
  EXPECT_THAT(MeasureVelocity(1), IsNear(Vec3(4, 0, 0), 0.01f));
  EXPECT_EQ(Part<engine::Animator>().GetFloat("Speed"), 0);
}

TEST_F(Movers, LeaveTheGroundOnlyForARealLaunchOrWithoutGravity) {
  IMover& mover = SpawnIdle();
  mover.SetVelocity({0, 1.9f, 0});
  EXPECT_LT(MeasurePeak(0.3f), 0.03f);
  mover.Move(Vec3(0, 9, 0));
  EXPECT_LT(MeasurePeak(0.3f), 0.03f);

  mover.DisableGravity();
  // With gravity off even 3 upwards gets through, whereas 9 upwards was held down while gravity
  // was on.
  mover.Move(Vec3(0, 3, 0));
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 3, 0), 0.01f));
  EXPECT_EQ(mover.GetGroundCollider(), nullptr);
}

TEST_F(Movers, StayPutWhileCollisionIsOffEvenAfterATeleport) {
  IMover& mover = SpawnIdle();
  Part<ICapsule>().SetCapsuleSize(1, 0.6f);
  // The radius is held to half the height: with height 1, the 0.6 asked for becomes 0.5.
  EXPECT_EQ(Part<ICapsule>().GetCapsuleRadius(), 0.5f);
  EXPECT_EQ(Part<engine::Collider>().Centre().y, 0.5f);

  Part<ICapsule>().DisableCollision();
  mover.SetPosition({1, 5, 0});
  Run(0.5f);
  EXPECT_EQ(Position(), Vec3(1, 5, 0));
}

TEST_F(Movers, SlideOffASteepFace) {
  support::AddBox<engine::RampCollider>({-2, 0, 2}, {2, 8, 5});
  IMover& mover = SpawnIdle();
  mover.SetPosition({0, 6, 4});
  EXPECT_TRUE(RunUntil([&] { return Position().y < 4; }));
  EXPECT_FALSE(mover.IsGrounded());
  Run(2);
  EXPECT_TRUE(mover.IsGrounded());
  EXPECT_NEAR(Position().y, 0, 0.03f);
}

TEST_F(Movers, SlideOffASteepFaceAsFastAtAnyFrameRate) {
  support::AddBox<engine::RampCollider>({-2, 0, 2}, {2, 8, 5});
  IMover& mover = SpawnIdle();
  float secondsAt60 = 0;
  // 60 comes first because its time is the reference for the other rates.
  for (const float fps : {60, 30, 120, 144}) {
    frameTime = 1 / fps;
    // Speed left over from the previous slide would give this one a head start.
    mover.StopMovement();
    mover.SetPosition({0, 6, 4});
    float seconds = 0;
    // The limit of 3 seconds ends the loop if the figure sticks to the face.
    for (; Position().y > 2 && seconds < 3; seconds += frameTime) Step();
    if (fps == 60) secondsAt60 = seconds;
    EXPECT_NEAR(seconds, secondsAt60, 1 / 30.0f) << fps << " frames a second";
  }
}

TEST_F(Movers, FollowTheAnimationWhileRootMotionIsOn) {
  for (const Builder& addBody : {Builder(content::AddCharacterBody), Builder(content::AddRigidCharacterBody)}) {
    IMover& mover = SpawnIdle(addBody);
    Part<engine::Animator>().Play("Climb.Brace Idle");
    Part<engine::Animator>().SetFloat("Horizontal", 1);
    EXPECT_THAT(MeasureVelocity(), IsNear(engine::kZero, 0.01f));

    mover.ApplyRootMotion(engine::kOne);
    EXPECT_GT(MeasureVelocity(2).x, 0.3f);
    // A factor of -1 on x mirrors the sideways travel of the clip.
    mover.ApplyRootMotion({-1, 1, 1});
    EXPECT_LT(MeasureVelocity(2).x, -0.3f);
  }
}

TEST_F(Movers, TurnWithTheAnimationWhetherOrNotTheRotationWasAskedFor) {
  for (const Builder& addBody : {Builder(content::AddCharacterBody), Builder(content::AddRigidCharacterBody)}) {
    IMover& mover = SpawnIdle(addBody);
    mover.ApplyRootMotion(engine::kOne, /*applyRotation=*/false);
    Part<engine::Animator>().Play("Climb.Drop to Ledge Bellow");
    Run(1.2f);
    EXPECT_THAT(figure->Forward(), IsNear(-engine::kForward, 0.02f));
  }
}

TEST_F(Movers, ARigidBodyRunsJumpsAndIsStoppedByAWall) {
  support::AddBox({-5, 0, 15}, {5, 4, 16});
  // The scheduler stays on here, since the jump and the run come from abilities.
  Spawn([](auto&) {}, content::AddRigidCharacterBody);
  EXPECT_THAT(MeasureVelocity(), IsNear(engine::kZero, 1e-3f));
  Send("OnJump");
  EXPECT_NEAR(MeasurePeak(), 1.2f, 0.09f);
  EXPECT_TRUE(Part<IMover>().IsGrounded());

  Stick(0, 1);
  Run(1);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, 5.3f), 0.05f));
  Run(2);
  // The near face of the wall is at z 15, so the body stops 0.3 short of it.
  EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 14.7f), 0.05f));
}

}  // namespace
}  // namespace character
