/*
 * Plays through the climbing yard by touch alone and checks where the figure ends up and which
 * ability is running. The fixture loads the scene and keeps the player; GoTo places the figure at
 * a named station and makes later positions relative to it. One finger holds the stick while the
 * other taps buttons, so a jump can be steered. Outcomes are read after fixed waits or with
 * RunUntil, since moves and animations take time to finish.
 */
#include "character/abilities/climb_ladder_ability.h"
#include "character/abilities/push_ability.h"
#include "character/abilities/wall_run.h"
#include "character/ability_scheduler.h"
#include "character/climbing/climb_ability.h"
#include "content/character_rig.h"
#include "content/climbing.h"
#include "content/yard/yard.h"
#include "engine/core/random.h"
#include "support/fingers.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using support::IsNear;

constexpr Vec2 kAhead{0, 1};

class YardClimbing : public support::EngineTest {
 protected:
  YardClimbing() {
    // The scene has to be registered before it can be loaded by name, and the player is looked up
    // only once it has run.
    engine::Scenes().Register(std::string(kYardScene), BuildYard);
    engine::Scenes().Load(kYardScene);
    Run(0.5f);
    player = engine::CurrentScene().FindTagged("Player");
  }

  template <class Ability>
  bool Doing() const {
    // The cast also accepts derived abilities, so a base class can be asked for, and gives false
    // when no ability is running.
    return dynamic_cast<Ability*>(player->Get<character::AbilityScheduler>()->CurrentAbility()) != nullptr;
  }

  /// Positions are relative to the station from here on.
  void GoTo(std::string_view name, Vec3 position) {
    // Sets the origin first, because both the placement and every later Position call use it. The
    // figure also faces forward again, which the stick directions in the tests count on.
    station = engine::CurrentScene().FindNamed(name)->Position();
    player->Get<character::IMover>()->SetPosition(station + position);
    player->SetRotation(engine::kNoRotation);
    Run(0.2f);
  }
  Vec3 Position() const { return player->Position() - station; }

  void Steer(Vec2 direction, float seconds) {
    thumb.Press("Stick");
    // A full stick is a drag of 200 pixels from where the thumb went down.
    thumb.Drag(direction * 200.0f);
    Run(seconds);
    thumb.Lift();
  }
  void Jump(Vec2 direction, float seconds = 0.4f) {
    thumb.Press("Stick");
    thumb.Drag(direction * 200.0f);
    // The stick must be held for a moment before the button, so that the jump already has its
    // direction.
    Step(2);
    finger.Tap("Jump");
    Run(seconds);
    thumb.Lift();
  }
  bool Shows(std::string_view state) const { return player->Get<engine::Animator>()->CurrentState().Is(state); }
  void ExpectHangingAt(Vec3 position) {
    // Waits out the jump or hop before measuring. The tolerance is half the 0.9 between the
    // closest holds of the hop wall, so a figure that missed its hop fails.
    Run(1.2f);
    EXPECT_TRUE(Doing<character::ClimbAbility>());
    EXPECT_THAT(Position(), IsNear(position, 0.45f));
  }

  engine::Ref<engine::SceneObject> player;
  Vec3 station{0};
  // Separate finger numbers let the stick stay held while a button is tapped.
  support::Finger thumb{*this, 0};
  support::Finger finger{*this, 1};
};

TEST_F(YardClimbing, EachStationOfTheFrontRowCanBeDoneByTouch) {
  GoTo("Hurdles", {0, 0, -3});
  Steer(kAhead, 2.8f);
  EXPECT_GT(Position().z, 6);

  for (const auto& [name, top] : {std::pair{"Low wall", 1.5f}, {"High wall", 3}}) {
    GoTo(name, {0, 0, -1.5f});
    Jump(kAhead);
    // The stick is already released, so the climb onto the top has to finish without it.
    Run(1.5f);
    EXPECT_NEAR(Position().y, top, 0.05f) << name;
  }

  GoTo("Tower", {0, 0, -1.5f});
  Jump(kAhead, 2.5f);
  Run(1);
  EXPECT_NEAR(Position().y, 4.2f, 0.05f);

  GoTo("Crate corner", {0, 0, -0.3f});
  // Grab works as a switch: this tap takes hold of the crate and the one after the push lets go.
  finger.Tap("Grab");
  Steer(kAhead, 1.5f);
  finger.Tap("Grab");
  Run(0.2f);
  EXPECT_GT(engine::CurrentScene().FindNamed("Crate")->Position().z - station.z, 3);

  GoTo("Long wall", {-0.8f, 0, 0.6f});
  Jump(kAhead);
  EXPECT_TRUE(Doing<character::WallRun>());
}

TEST_F(YardClimbing, OnTheHighWallWalkingOffAnEdgeLowersTheFigureAndRunningOffFalls) {
  for (const bool walking : {true, false}) {
    SCOPED_TRACE(walking ? "walking" : "running");
    // Starts just above the top at height 3, two metres before the edge at z 4.
    GoTo("High wall", {0, 3.05f, 2});
    EXPECT_THAT(support::TextOf("Hints/Hint"), testing::HasSubstr("Walk (Shift) off an edge"));
    if (walking) engine::Input().PressKey(engine::Key::Shift);
    thumb.Press("Stick");
    thumb.Drag(kAhead * 200.0f);
    // The same wait serves both cases: walking must reach the climb in time, and running must not
    // enter it for the full 3 seconds.
    EXPECT_EQ(RunUntil([&] { return Doing<character::ClimbAbility>(); }, 3), walking);
    thumb.Lift();
    engine::Input().ReleaseKey(engine::Key::Shift);
    if (walking) {
      // The hang offset counts from the edge, with y relative to the top at 3 and x outwards from
      // the face at 4.
      EXPECT_THAT(Position(), IsNear(Vec3(0, 3 + kHangOffset.y, 4 + kHangOffset.x), 0.1f));
      Run(2);
      EXPECT_NEAR(Position().y, 3, 0.05f) << "it climbs back up once the stick is let go";
    } else {
      EXPECT_NEAR(Position().y, 0, 0.05f);
    }
  }
}

TEST_F(YardClimbing, TheHopWallLeadsAlongUpAndOntoItsTop) {
  GoTo("Hop wall", {-4, 0, -1});
  Jump(kAhead);
  ExpectHangingAt({-4, 1.3f, -0.6f});
  // The rows build on each other, each hop starting where the last one ended: two to the right,
  // from x -4 to 0, then two up, from 1.6 to 3.4.
  const struct {
    Vec2 stick;
    Vec3 end;
  } hops[] = {
      {{1, 0}, {-2, 1.3f, -0.6f}}, {{1, 0}, {0, 1.6f, -0.6f}}, {kAhead, {0, 2.5f, -0.6f}}, {kAhead, {0, 3.4f, -0.6f}}};
  for (const auto& [stick, end] : hops) {
    // A short push makes one hop; the stick is released before the next hold could be taken.
    Jump(stick, 0.1f);
    ExpectHangingAt(end);
  }
  Jump(kAhead, 0.1f);
  Run(2);
  EXPECT_NEAR(Position().y, 6, 0.05f);

  GoTo("Hop wall", {2, 0, -1});
  Jump(kAhead);
  Run(1);
  Jump({1, 0}, 0.6f);
  ExpectHangingAt({4.9f, 2.6f, -0.6f});
}

TEST_F(YardClimbing, FeetUnderAHoldThatStandsProudOfItsWallStillReachTheWall) {
  constexpr float kWall = 0;     // The holds stand 0.25 m in front of it.
  constexpr float kToes = 0.2f;  // How far the shoe reaches ahead of the ankle.
  GoTo("Hop wall", {-4, 0, -1});
  Jump(kAhead);
  ExpectHangingAt({-4, 1.3f, -0.6f});
  Run(1);
  for (const engine::Bone foot : {engine::Bone::FootL, engine::Bone::FootR}) {
    const float ankle = player->Get<engine::Animator>()->GetBone(foot)->Position().z - station.z;
    // Feet resting against the hold would leave 0.25 + 0.2 = 0.45 between ankle and wall, far
    // outside the tolerance.
    EXPECT_NEAR(kWall - ankle, kToes, 0.07f) << "foot " << static_cast<int>(foot);
  }
}

TEST_F(YardClimbing, ARunAlongTheTowerJumpsOntoTheLadderUnlessTheJumpTurnsAwayFromIt) {
  // A slight pull back on the stick is enough to miss the ladder, while straight ahead must catch
  // it.
  for (const auto& [stick, grabs] : {std::pair{Vec2(1, -0.35f), false}, {Vec2(1, 0), true}}) {
    GoTo("Tower", {-3, 0, -0.4f});
    thumb.Press("Stick");
    thumb.Drag({200, 0});
    ASSERT_TRUE(RunUntil([&] { return Position().x > -1.3f; }));
    // Drags add up, so the current stick (1, 0) is subtracted; the first case moves the thumb by
    // 70 pixels.
    thumb.Drag((stick - Vec2(1, 0)) * 200.0f);
    Step(2);
    finger.Tap("Jump");
    EXPECT_EQ(RunUntil([&] { return Doing<character::ClimbLadderAbility>(); }, 1), grabs) << stick.y;
    thumb.Lift();
  }
}

TEST_F(YardClimbing, AFigureThatGripsTheCrateFromTheSideSlidesAndTurnsIntoPlace) {
  constexpr float kApproachSeconds = 0.12f;
  const Vec3 grip = engine::CurrentScene().FindNamed("Grip")->Position();
  GoTo("Crate corner", {2.5f, 0, -0.5f});
  thumb.Press("Stick");
  thumb.Drag({-200, 0});
  ASSERT_TRUE(RunUntil([&] { return Position().x < 0.7f; }));
  thumb.Lift();

  const auto away = [&] { return glm::distance(engine::Flat(player->Position()), engine::Flat(grip)); };
  const auto turnLeft = [&] { return std::acos(glm::dot(player->Forward(), engine::kForward)); };
  // The longest step allowed in one frame: an even slide over the whole approach, with 10% to
  // spare and 0.05 for the snap. From 0.6 away at 60 frames a second that is 0.6 / 0.12 / 60 * 1.1
  // + 0.05, about 0.14.
  const float reach = away() / kApproachSeconds * frameTime * 1.1f + 0.05f;  // The last step snaps into place.
  const float firstTurn = turnLeft();
  float lastTurn = firstTurn;
  int frames = 0;
  Vec3 last = player->Position();
  // Has to be called once after every frame, as it both counts frames and compares with the
  // position before.
  const auto measure = [&] {
    ++frames;
    EXPECT_LT(glm::distance(player->Position(), last), reach) << "frame " << frames;
    last = player->Position();
  };
  finger.Press("Grab");
  measure();
  finger.Lift();
  measure();
  while (away() > 1e-3f && frames < 30) {
    ASSERT_TRUE(Doing<character::PushAbility>());
    // Taken before the step, so that it ends up as the angle just before the last step and not the
    // zero after it.
    lastTurn = turnLeft();
    Step();
    measure();
  }
  EXPECT_LE(frames * frameTime, kApproachSeconds + frameTime);
  EXPECT_LT(lastTurn, firstTurn * 2 / 3) << "it turns as it slides";
  EXPECT_THAT(player->Forward(), IsNear(engine::kForward, 1e-3f));
}

TEST_F(YardClimbing, ACrateLetGoOfLetsGoOfTheHandsToo) {
  const engine::Animator& animator = *player->Get<engine::Animator>();
  GoTo("Crate corner", {0, 0, -0.3f});
  finger.Tap("Grab");
  Steer(kAhead, 1);
  finger.Tap("Grab");
  thumb.Press("Stick");
  thumb.Drag({200, 0});
  Run(0.3f);
  // Starts behind the body, so that a hand that never swings forward cannot pass.
  float furthestL = -1, furthestR = -1;  // Ahead of the body, as the walk swings them.
  for (float time = 0; time < 1.2f; time += frameTime) {
    Step();
    // Local coordinates take out the body's own travel and turning, leaving only the reach of the
    // arm.
    furthestL = std::max(furthestL, player->PointToLocal(animator.GetBone(engine::Bone::HandL)->Position()).z);
    furthestR = std::max(furthestR, player->PointToLocal(animator.GetBone(engine::Bone::HandR)->Position()).z);
  }
  EXPECT_GT(furthestL, 0.3f) << "not left reaching back to the crate";
  EXPECT_GT(furthestR, 0.3f);
}

TEST_F(YardClimbing, TheHouseTheGapAndTheFerryCarryAHangingFigure) {
  GoTo("House", {0, 0, -1});
  Jump(kAhead);
  Steer({1, 0}, 1.5f);
  Steer({0, -1}, 4);
  Run(1);
  EXPECT_TRUE(Doing<character::ClimbAbility>());
  EXPECT_NEAR(Position().z, -3.59f, 0.01f) << "round the inner corner and the outer one";
  // Letting go and landing first keeps this climb from carrying over to the next station.
  finger.Tap("Drop");
  Run(1);

  GoTo("Gap", {0, 0, 1.5f});
  Jump({1, 0});
  ExpectHangingAt({1.4f, 1.3f, 1.5f});
  Jump({-1, 0}, 0.1f);
  ExpectHangingAt({-1.4f, 1.3f, 1.5f});
  finger.Tap("Drop");
  Run(1);

  const engine::SceneObject& ferry = *engine::CurrentScene().FindNamed("Moving hold");
  GoTo("Ferry", {-3, 0, -1});
  // Waits for the hold to reach the left end of its travel, so that the 3 seconds afterwards carry
  // the figure across to x 3.
  ASSERT_TRUE(RunUntil([&] { return ferry.Position().x - station.x < -2.99f; }));
  Jump(kAhead);
  Run(3);
  ExpectHangingAt({3, 1.8f, -0.6f});
}

TEST_F(YardClimbing, UnderTheOverhangTheFeetHangFreeWhichShortensHopsAndMakesADropFall) {
  constexpr Vec2 kStill{0.05f, -1};  // Not quite straight back, which would climb up.
  // Lets go, waits, and places the figure under the ledge at x so that it takes hold again. An
  // ASSERT in here leaves only the lambda, not the test.
  const auto hangFrom = [&](float x) {
    finger.Tap("Drop");
    Run(1.5f);  // Whatever it let go of is out of reach for a second.
    GoTo("Overhang", {x, 1.2f, -0.34f});
    Run(0.5f);
    ASSERT_TRUE(Doing<character::ClimbAbility>());
    EXPECT_GT(player->Get<engine::Animator>()->GetFloat("HangWeight"), 0.95f);
  };
  // Expects the thumb to be down at kStill already and brings it back there, so that calls can
  // follow each other. Returns how far the figure travelled.
  const auto hop = [&](Vec2 stick) {
    // For a hop to the right this is (0.95, 1) * 200, a drag of 190 by 200 pixels.
    thumb.Drag((stick - kStill) * 200.0f);
    Step(2);
    const Vec3 start = Position();
    finger.Tap("Jump");
    Run(0.6f);
    const Vec3 end = Position();
    thumb.Drag((kStill - stick) * 200.0f);
    Run(0.5f);
    return end - start;
  };

  GoTo("Overhang", {-2, 0, -1});
  Jump(kAhead, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return Shows("Climb.Hang Climb up"); }));
  Run(2);
  EXPECT_NEAR(Position().y, 2.9f, 0.05f) << "pulled up with no stick";

  // Stays pressed for the rest of the test, because hop only drags.
  thumb.Press("Stick");
  thumb.Drag(kStill * 200.0f);
  hangFrom(-2.5f);
  for (const float rise : {0.0f, 0.0f, 0.0f, 0.3f}) {
    const Vec3 travel = hop({1, 0});
    EXPECT_THAT(travel, IsNear(Vec3(0.95f, rise, 0), 0.12f)) << "about half as far as from a foothold";
  }

  hangFrom(-4);
  hop({-1, 0});
  EXPECT_LT(Position().x, -4.3f);
  EXPECT_THAT(hop({-1, 0}), IsNear(engine::kZero, 0.05f)) << "the next is too high above free feet";

  hangFrom(-1.5f);
  const Vec3 hanging = Position();
  finger.Tap("Drop");
  ASSERT_TRUE(RunUntil([&] { return player->Get<character::IMover>()->IsGrounded(); }));
  EXPECT_THAT(Position(), IsNear(Vec3(hanging.x, 0, hanging.z), 0.15f)) << "down past the ledge below";
}

TEST_F(YardClimbing, RandomInputNeverLeavesTheFigureStuckOrInsideAWall) {
  constexpr const char* kStations[] = {"Hurdles",   "Low wall", "High wall", "Overhang", "Tower", "Crate corner",
                                       "Long wall", "House",    "Hop wall",  "Gap",      "Ferry"};
  // Jump is listed four times to make it the likeliest button, at four in seven.
  constexpr const char* kButtons[] = {"Jump", "Jump", "Jump", "Jump", "Drop", "Grab", "Roll"};
  // The fixed seed repeats the same input in every run, so a failing round can be reproduced.
  engine::RandomNumbers random(8);
  const auto insideAWall = [&] {
    // Slimmer than the body, so that leaning on a wall does not count as being inside it.
    const auto core = character::CapsuleAbove(player->Position(), 0.1f, 0.9f, 0.15f);
    return engine::Physics().FirstOverlap(core, {kGroundLayers, engine::Triggers::Ignore}) != nullptr;
  };

  for (int round = 0; round < 60; ++round) {
    const char* name = kStations[round % std::size(kStations)];
    SCOPED_TRACE(testing::Message() << "round " << round << " at " << name);
    // Every third round runs at 20 frames a second, where steps are three times as long.
    frameTime = round % 3 == 0 ? 1.0f / 20 : 1.0f / 60;
    GoTo(name, {random.Float(-1.5f, 1.5f), 0, -1});
    for (int move = 0; move < 25; ++move) {
      finger.Tap(kButtons[random.Index(std::size(kButtons))]);
      const Vec2 stick{random.Float(-1, 1), random.Float(-0.7f, 1)};
      Steer(stick, random.Float(0.05f, 0.6f));
      ASSERT_TRUE(std::isfinite(glm::length(Position())));
      // Catches a figure that has fallen through the ground.
      ASSERT_GT(Position().y, -1.2f);
    }

    // Asking costs 1.5 seconds of play, time in which a fall or a climb can come to its end.
    const auto standsFree = [&] {
      Run(1.5f);
      return !Doing<character::TraversalAbility>() && player->Get<character::IMover>()->IsGrounded();
    };
    // The crate is let go of with Grab and the holds with Drop; eight taps must be enough to get
    // free.
    for (int attempt = 0; attempt < 8 && !standsFree(); ++attempt)
      finger.Tap(Doing<character::PushAbility>() ? "Grab" : "Drop");
    ASSERT_TRUE(standsFree());
    ASSERT_FALSE(insideAWall());
    // Whatever abilities ran, gravity and the collider must be back on once the figure stands
    // free.
    ASSERT_TRUE(player->Get<character::Mover>()->UseGravity && player->Get<engine::CharacterCollider>()->Enabled());
  }
}

}  // namespace
}  // namespace content
