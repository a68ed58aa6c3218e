/*
 * Drives a steered figure with stick input and messages, and measures how it runs, jumps, falls
 * and climbs. Most tests are repeated at four frame rates, because speeds, heights and distances
 * must not depend on the length of a frame. Each test builds its ground first, spawns the figure,
 * gives it input and runs the engine for a while. Positions are compared with figures worked out
 * from speed, gravity and time.
 */
#include "character/abilities/air_control_ability.h"
#include "character/abilities/locomotion.h"
#include "support/steered_figure.h"

namespace character {
namespace {

using engine::Vec3;
using support::IsNear;
using RunAndJump = support::SteeredFigureTest;

// The bonuses are added to the figure's own values: 5.3 + 34.7 gives a speed of 40, and 1.2 + 2 a
// jump of 3.2.
struct Upgrades : engine::Component, IMovementBonus {
  float SpeedValue() const override { return 34.7f; }
  float JumpValue() const override { return 2; }
};

class AtFrameRate : public RunAndJump, public testing::WithParamInterface<int> {
 protected:
  // Set in the constructor, so that the frames of Spawn already have this length.
  AtFrameRate() { frameTime = 1.0f / GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(RunAndJump, AtFrameRate, testing::Values(30, 60, 120, 144));

TEST_P(AtFrameRate, RunsAndWalksAtItsSpeedsAndStopsDead) {
  Spawn();
  // Pushed beyond its full range, the stick must still give no more than the running speed of 5.3.
  Stick(0, 3);
  Run(1);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, 5.3f), 0.02f));
  Send("OnWalk");
  Run(1);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, 2), 0.02f));

  Stick(0, 0);
  Run(1);
  // Compared exactly, not within a margin: no remnant of speed may be left to make the figure
  // creep.
  EXPECT_EQ(MeasureVelocity(2), engine::kZero);
}

TEST_P(AtFrameRate, GathersAndLosesSpeedOverTheGroundItDoesAt60) {
  Spawn();
  Stick(0, 1);
  Run(0.5f);
  // An instant start would cover 5.3 * 0.5 = 2.65 units. What is missing from that is the distance
  // lost while gathering speed, and the coast after release should equal it.
  const float lostStarting = 5.3f * 0.5f - Position().z;
  Run(0.5f);
  const float released = Position().z;
  Stick(0, 0);
  Run(1);
  const float coast = Position().z - released;
  constexpr float kAt60 = 0.434f;  // The speed lags a twelfth of a second behind the stick.
  EXPECT_NEAR(lostStarting, kAt60, kAt60 * 0.05f);
  EXPECT_NEAR(coast, kAt60, kAt60 * 0.05f);
}

TEST_P(AtFrameRate, JumpsOnceAndLandsOnce) {
  Spawn();
  int landings = 0;
  Part<AirControlAbility>().OnLanded.Add(&*figure, [&] { ++landings; });
  const float standing = Position().y;
  Send("OnJump");
  EXPECT_NEAR(MeasurePeak(2) - standing, 1.2f, 0.012f);  // Within 1 % at every frame rate.
  // Counting the calls catches a landing that is reported again while the figure settles on the
  // ground.
  EXPECT_EQ(landings, 1);
  EXPECT_TRUE(Doing<Locomotion>());
}

TEST_P(AtFrameRate, FallsAlongOneArc) {
  Spawn();
  Part<IMover>().SetPosition({0, 10, 0});
  Run(0.5f);
  // From the ground's pressure of 5 units a second, under a gravity of 15: within 1 % of the fall.
  constexpr float kFall = 5 * 0.5f + 15 * 0.5f * 0.5f / 2;
  // The fall is 2.5 + 1.875 = 4.375 units, so the figure should be at 5.625, give or take 0.044.
  EXPECT_NEAR(Position().y, 10 - kFall, kFall / 100);
}

TEST_P(AtFrameRate, CrossesATrenchAtFullUpgradeWithoutLeavingTheGroundAndStopsAtAThinWall) {
  // Records entries and exits in order, so that a missed, repeated or swapped event changes the
  // text.
  struct Gate : engine::Component {
    void OnTriggerEnter(engine::Collider&) override { seen += '+'; }
    void OnTriggerExit(engine::Collider&) override { seen += '-'; }
    std::string seen;
  };
  // A ramp, a flat top 4 units high and a second ramp turned around to lead down again. At 40
  // units a second the figure must follow them without taking off.
  support::AddBox<engine::RampCollider>({-5, 0, 20}, {5, 4, 30});
  support::AddBox({-5, 0, 30}, {5, 4, 40});
  support::AddBox<engine::RampCollider>({-5, 0, 40}, {5, 4, 50}).Object().SetRotation(engine::YawRotation(180));
  // The gate is 0.02 thick, but at 30 frames a second the figure moves 1.33 units in a frame.
  // Looking at the end of each frame alone would miss both the gate and the wall behind it.
  const Gate& gate = support::AddBox({-5, 0, 80}, {5, 3, 80.02f}, engine::ColliderRole::Trigger).Object().Add<Gate>();
  support::AddBox({-5, 0, 100}, {5, 4, 100.02f});
  Spawn([](engine::SceneObject& root) { root.Add<Upgrades>(); });
  Stick(0, 1);

  // Also ends when the figure leaves the ground, so a take-off fails on the next line instead of
  // running out the time.
  EXPECT_TRUE(RunUntil([&] { return Position().z > 55 || !Doing<Locomotion>(); }));
  EXPECT_GT(Position().z, 55);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, 40), 0.05f));
  Run(2);
  // The figure stops 0.32 short of the wall's face at z = 100.
  EXPECT_NEAR(Position().z, 99.68f, 0.01f);
  EXPECT_EQ(gate.seen, "+-") << "a thin volume crossed at 40 units a second";
}

TEST_F(RunAndJump, TheJumpBonusAddsHeight) {
  Spawn([](engine::SceneObject& root) { root.Add<Upgrades>(); });
  const float standing = Position().y;
  Send("OnJump");
  EXPECT_NEAR(MeasurePeak() - standing, 3.2f, 0.032f);
}

TEST_F(RunAndJump, TheStickMovesTheFigureThatWayOnTheScreen) {
  Spawn();
  camera.Object().SetPose({{-8, 3, 0}, engine::EulerRotation({20, 90, 0})});
  const engine::Vec2 before = *camera.WorldToScreen(Position());
  Stick(1, 0);
  Run(0.6f);
  const engine::Vec2 moved = *camera.WorldToScreen(Position()) - before;
  EXPECT_GT(moved.x, 100);
  EXPECT_NEAR(moved.y, 0, 1);
  // The camera is turned by 90 degrees and tilted, so this holds only if the stick is read
  // relative to the view and the tilt is left out.
  EXPECT_THAT(figure->Forward(), IsNear(camera.Object().Right(), 0.01f));
}

TEST_F(RunAndJump, RunningOffAnEdgeFliesAtAirSpeedButWalkingOffKeepsItsPace) {
  // The block is 60 high, so the figure is still falling when its speed is measured after 0.7 s.
  support::AddBox({-5, 0, -5}, {5, 60, 5});
  for (const auto& [walk, airSpeed] : {std::pair{false, 6.0f}, std::pair{true, 2.0f}}) {
    Spawn([](engine::SceneObject& root) { root.SetPosition({0, 60, 0}); });
    Send("OnWalk", walk);
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Doing<AirControlAbility>(); }));
    Run(0.7f);
    EXPECT_NEAR(MeasureVelocity().z, airSpeed, 0.15f);
    EXPECT_TRUE(Part<engine::Animator>().CurrentState().Is("Air.Falling"));
  }
}

TEST_P(AtFrameRate, ClimbsStairsAndJumpsOntoAWaistHighBlock) {
  // Four steps, each 0.3 high and 0.4 deep, the first at z = 1.4 and the last, at z = 2.6,
  // reaching 1.2.
  for (float step = 1; step <= 4; ++step) support::AddBox({-2, 0, 1 + step * 0.4f}, {2, step * 0.3f, 30});
  support::AddBox({-2, 0, 8}, {2, 2.2f, 30});
  Spawn();
  Stick(0, 1);
  EXPECT_TRUE(RunUntil([&] { return Position().z > 7.6f || !Doing<Locomotion>(); }, 3));
  Run(0.5f);
  // The block at z = 8 rises 1 unit above the top step, too much to climb, so the figure waits
  // 0.32 in front of it. The stick is still held, and the jump of 1.2 carries it over.
  EXPECT_THAT(Position(), IsNear(Vec3(0, 1.2f, 7.68f), 0.03f));

  Send("OnJump");
  Run(1.5f);
  EXPECT_NEAR(Position().y, 2.2f, 0.03f);
}

}  // namespace
}  // namespace character
