/*
 * Tests the stances that change the figure's shape or facing: crouching, crawling, rolling and
 * strafing. A message starts a stance, the engine runs, and the tests look at the active ability,
 * the capsule's height, the animation and the speed. Low roofs decide whether the figure may stand
 * up, and a platform's edge shows what happens when it loses the ground. The fixture spawns the
 * figure at once, so roofs and platforms are added around it afterwards.
 */
#include "character/abilities/air_control_ability.h"
#include "character/abilities/crawl.h"
#include "character/abilities/crouch.h"
#include "character/abilities/locomotion.h"
#include "character/abilities/roll.h"
#include "character/abilities/strafe.h"
#include "support/steered_figure.h"

namespace character {
namespace {

using engine::Vec3;
using support::IsNear;

class Stances : public support::SteeredFigureTest {
 protected:
  Stances() { Spawn(); }

  /// A roof at that height from z = 2 to z = 8.
  static void AddRoof(float height) { support::AddBox({-3, height, 2}, {3, height + 0.2f, 8}); }
  bool Reach(float z) {
    return RunUntil([&] { return Position().z > z; });
  }
  float Height() const { return Part<ICapsule>().GetCapsuleHeight(); }
  bool Shows(std::string_view state) const { return Part<engine::Animator>().CurrentState().Is(state); }
};

TEST_F(Stances, WhoeverLeavesTheGroundInAStanceFliesStandingAndLandsInItAgain) {
  // A platform 4 high whose edge is at z = 3.
  support::AddBox({-3, 0, -3}, {3, 4, 3});
  const struct {
    const char* message;
    std::string_view animation;
    // Crouching lasts as long as its message holds, so the figure crouches again after landing. A
    // crawl or a roll does not turn into a crouch.
    bool heldOnLanding;
  } stances[] = {{"OnCrouch", "Crouch", true}, {"OnCrawl", "Crawl", false}, {"OnRoll", "Roll", false}};
  for (const auto& [message, animation, heldOnLanding] : stances) {
    SCOPED_TRACE(message);
    Part<IMover>().SetPosition({0, 4, 0});
    Stick(0, 0);
    Run(0.5f);
    Send(message);
    Stick(0, 1);
    // The animation must have blended in fully before the edge, so that the change to falling
    // starts from the stance itself.
    ASSERT_TRUE(RunUntil([&] { return Shows(animation) && !Part<engine::Animator>().InTransition(); }));

    ASSERT_TRUE(RunUntil([&] { return Position().y < 3.5f; }));
    EXPECT_TRUE(Doing<AirControlAbility>());
    // The capsule is back at full height as soon as the figure is in the air, half a unit below
    // the edge.
    EXPECT_EQ(Height(), content::kCharacterHeight);
    ASSERT_TRUE(RunUntil([&] { return !Part<engine::Animator>().InTransition(); }));
    EXPECT_TRUE(Shows("Air.Falling"));
    // The falling animation must be complete while the figure is still well above the ground.
    EXPECT_GT(Position().y, 1);

    ASSERT_TRUE(RunUntil([&] { return Part<IMover>().IsGrounded(); }));
    Run(0.3f);
    EXPECT_EQ(Doing<Crouch>(), heldOnLanding);
    // Lets go of the crouch, so that the next round starts standing.
    Send("OnCrouch", false);
    Run(0.3f);
  }
}

TEST_F(Stances, ARunningJumpUnderAHighRoofBumpsItsHeadRatherThanDucking) {
  AddRoof(2.5f);
  Stick(0, 1);
  // Half a second of running, less what is lost in starting, brings the figure to about z = 2.2,
  // just under the roof that begins at z = 2.
  Run(0.5f);
  Send("OnJump");
  Step();
  for (float time = 0; time < 0.6f; time += frameTime) {
    Step();
    ASSERT_TRUE(Doing<AirControlAbility>()) << time;
    ASSERT_EQ(Height(), content::kCharacterHeight) << time;
    // Position is at the feet, so this keeps the top of the head from passing the roof by more
    // than 0.01.
    ASSERT_LT(Position().y, 2.5f - content::kCharacterHeight + 0.01f) << time;
  }
}

TEST_F(Stances, ACrouchingFigureJumpsWhereItHasRoomToStand) {
  Send("OnCrouch");
  Run(0.5f);
  ASSERT_TRUE(Doing<Crouch>());
  Send("OnJump");
  EXPECT_NEAR(MeasurePeak(), 1.2f, 0.09f);
  EXPECT_TRUE(Doing<Crouch>()) << "still held on landing";
}

TEST_F(Stances, ALowRoofKeepsTheFigureCrouchedUntilItIsOutAgain) {
  AddRoof(1.3f);
  Send("OnCrouch");
  Stick(0, 1);
  ASSERT_TRUE(Reach(3));
  Send("OnCrouch", false);
  Send("OnJump");
  // Letting go and jumping have no effect under the roof: the figure goes on at crouching speed.
  // One second at 3 units takes it from z = 3 to about 6, still short of the roof's end at 8.
  EXPECT_THAT(MeasureVelocity(1), IsNear(Vec3(0, 0, 3), 0.05f));
  EXPECT_TRUE(Doing<Crouch>());

  ASSERT_TRUE(Reach(9));
  // Nothing was sent since the release, so the figure stands up by itself once there is room.
  EXPECT_TRUE(Doing<Locomotion>());
  EXPECT_EQ(Height(), content::kCharacterHeight);
}

TEST_F(Stances, ACrawlerLiesDownFirstAndGetsUpOnlyWhereThereIsRoom) {
  AddRoof(0.7f);
  Send("OnCrawl");
  Stick(0, 1);
  // The figure does not move while it is lying down, although the stick is already pushed.
  EXPECT_EQ(MeasureVelocity(0.2f).z, 0);
  ASSERT_TRUE(Reach(3));
  Send("OnCrawl");
  Send("OnJump");
  EXPECT_THAT(MeasureVelocity(1), IsNear(Vec3(0, 0, 2), 0.05f));

  ASSERT_TRUE(Reach(9));
  // Unlike the released crouch, the request to get up was dropped under the roof and not
  // remembered. It has to be sent again in the open.
  EXPECT_TRUE(Doing<Crawl>());
  Send("OnCrawl");
  EXPECT_TRUE(RunUntil([&] { return Doing<Locomotion>(); }, 2));
  EXPECT_EQ(Part<ICapsule>().GetCapsuleRadius(), content::kCharacterRadius);
}

TEST_F(Stances, ARollGoesWhereTheStickPointedAndEndsByItself) {
  Stick(-1, 0);
  Send("OnRoll");
  // The roll must begin while the stick is still tilted. After that it keeps its direction and its
  // speed of 7, even with the stick released.
  Step();
  Stick(0, 0);
  EXPECT_THAT(MeasureVelocity(0.3f), IsNear(Vec3(-7, 0, 0), 0.05f));
  EXPECT_TRUE(RunUntil([&] { return Doing<Locomotion>(); }, 2));
  EXPECT_THAT(figure->Forward(), IsNear(-engine::kRight, 0.1f));
}

TEST_F(Stances, ARollTurnsTheBodyAsFastAtAnyFrameRate) {
  float yawAt60 = 0;
  // 60 comes first because the other rates are compared with its result.
  for (const float fps : {60, 30, 120, 144}) {
    frameTime = 1 / fps;
    figure->SetRotation(engine::kNoRotation);
    Stick(1, 0);
    Send("OnRoll");
    // That is 10, 5, 20 and 24 frames.
    Run(1 / 6.0f);  // A whole number of frames at each rate.
    Stick(0, 0);
    const float yaw = HeadingOf(figure->Rotation());
    if (fps == 60) yawAt60 = yaw;
    EXPECT_NEAR(yaw, yawAt60, 1) << fps << " frames a second";
    ASSERT_TRUE(RunUntil([&] { return Doing<Locomotion>(); }, 2));
  }
  EXPECT_NEAR(yawAt60, 58, 2);
}

TEST_F(Stances, ARollThatEndsUnderARoofLeavesTheFigureCrouchedOnTheFloor) {
  AddRoof(1.3f);
  Send("OnRoll");
  Step();
  ASSERT_TRUE(Doing<Roll>());
  // Standing up under a roof 1.3 high could push the figure out upwards. The peak shows that it
  // stayed on the floor the whole time.
  EXPECT_LT(MeasurePeak(2), 0.05f);
  EXPECT_TRUE(Doing<Crouch>());
  EXPECT_NEAR(Position().y, 0, 0.03f);
}

TEST_F(Stances, AStraferFacesWhereTheCameraLooks) {
  camera.Object().SetRotation(engine::YawRotation(90));
  Send("OnZoom");
  Stick(1, 0);
  Run(1);
  // The camera looks along +x, so its right is -z. Stick right moves the figure sideways at 2
  // while it keeps facing +x.
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, -2), 0.02f));
  EXPECT_THAT(figure->Forward(), IsNear(engine::kRight, 1e-3f));
  EXPECT_NEAR(Part<engine::Animator>().GetFloat("Horizontal"), 1, 0.01f);

  Send("OnZoom", false);
  Step();
  EXPECT_FALSE(Doing<Strafe>());
}

}  // namespace
}  // namespace character
