/*
 * Sends input messages to two kinds of player controller and checks what reaches the scheduler's
 * actions, the camera target and the body. Requests such as a jump are expected to show for a
 * single step, held inputs until their release. The camera tests also separate stick input, which
 * turns by time, from swipes, which turn by distance.
 */
#include "character/controllers/orvel_player_controller.h"
#include "engine/device/key_actions.h"
#include "support/steered_figure.h"

namespace character {
namespace {

using engine::Vec2;

class PlayerControllers : public support::SteeredFigureTest {
 protected:
  /// In how many of the next five scheduler steps the flag is set.
  int StepsWith(bool CharacterActions::*flag) {
    int steps = 0;
    for (int i = 0; i < 5; ++i) {
      Step();
      steps += Part<AbilityScheduler>().characterActions.*flag;
    }
    return steps;
  }
};

TEST_F(PlayerControllers, ShowARequestOnceAndAHeldInputUntilItIsReleased) {
  using Actions = CharacterActions;
  const struct {
    const char* message;
    bool Actions::*flag;
    // Of the five steps, 1 marks a request that is shown once, 5 an input that is held, and 0 a
    // message that this controller does not pass on.
    int orvelSteps, halvSteps;
  } cases[] = {{"OnJump", &Actions::jump, 1, 1},   {"OnRoll", &Actions::roll, 1, 1},
               {"OnCrawl", &Actions::crawl, 1, 1}, {"OnInteract", &Actions::interact, 1, 1},
               {"OnWalk", &Actions::walk, 5, 5},   {"OnCrouch", &Actions::crouch, 5, 5},
               {"OnZoom", &Actions::zoom, 5, 5},   {"OnLookAround", &Actions::lookAround, 5, 0},
               {"OnDrop", &Actions::drop, 0, 1},   {"OnAttack", &Actions::attack, 0, 1}};
  for (const bool orvel : {true, false}) {
    orvel ? Spawn<OrvelPlayerController>() : Spawn<HalvPlayerController>();
    for (const auto& [message, flag, orvelSteps, halvSteps] : cases) {
      Send(message);
      EXPECT_EQ(StepsWith(flag), orvel ? orvelSteps : halvSteps) << message;
      Send(message, false);
      EXPECT_EQ(StepsWith(flag), 0) << message;
    }
  }
}

TEST_F(PlayerControllers, TakeKeysAsInputValues) {
  Spawn([](engine::SceneObject& root) {
    auto& keys = root.Add<engine::KeyActions>();
    keys.BindDirection("OnMove");
    keys.BindButton("OnJump", engine::Key::Space);
  });
  engine::Input().PressKey(engine::Key::Space);
  engine::Input().PressKey(engine::Key::Left);
  // The key is still down, but the jump shows in one step and not in five.
  EXPECT_EQ(StepsWith(&CharacterActions::jump), 1);
  EXPECT_EQ(Part<PlayerController>().Move, Vec2(-1, 0));
}

TEST_F(PlayerControllers, TurnTheCameraTargetWithinItsLimits) {
  engine::SceneObject& target = engine::CreateObject("Target");
  target.SetRotation(engine::YawRotation(40));
  Spawn([&](engine::SceneObject& root) { root.Get<PlayerController>()->CameraFollowTarget = target; });
  const auto lookFor = [&](Vec2 look, float seconds) {
    figure->Send("OnLook", look);
    Run(seconds);
    return Vec2(engine::EulerAngles(target.Rotation()));
  };

  // So small a deflection lies in the dead zone, and the target keeps the yaw of 40 it had before
  // the spawn.
  EXPECT_THAT(lookFor({0.07f, 0.07f}, 1), support::IsNear(Vec2(0, 40), 0.01f));
  EXPECT_THAT(lookFor({1, 1}, 0.1f), support::IsNear(Vec2(20, 70), 0.01f));
  // Full deflection turns 300 degrees a second, so 70 + 600 wraps round to 310. The pitch would
  // pass 400 but stops at 70.
  EXPECT_THAT(lookFor({1, 1}, 2), support::IsNear(Vec2(70, 310), 0.05f));
  // The lower limit is -30, which reads as 330 here.
  EXPECT_THAT(lookFor({0, -1}, 1), support::IsNear(Vec2(330, 310), 0.05f));
}

TEST_F(PlayerControllers, TurnBySwipeDistanceAndByStickTimeAtEveryFrameRate) {
  engine::SceneObject& target = engine::CreateObject("Target");
  Spawn([&](engine::SceneObject& root) { root.Get<PlayerController>()->CameraFollowTarget = target; });
  const auto yaw = [&] { return engine::EulerAngles(target.Rotation()).y; };
  // The remainder gives the shorter way round with its sign: from 350 to 10 is a turn of 20, not
  // -340.
  const auto turnSince = [&](float before) { return std::remainder(yaw() - before, 360.0f); };
  // Over half a second. The dead zone is a speed: at 144 frames a second a swipe of 4 falls into it frame by frame.
  const auto swipe = [&](Vec2 look) {
    const float before = yaw();
    const auto frames = static_cast<int>(std::lround(0.5f / frameTime));
    for (int frame = 0; frame < frames; ++frame) {
      figure->Send("OnLook", engine::Motion{look / static_cast<float>(frames)});
      Step();
    }
    figure->Send("OnLook", engine::Motion{});
    Step(2);
    return turnSince(before);
  };
  const auto hold = [&](Vec2 look, float seconds) {
    const float before = yaw();
    figure->Send("OnLook", look);
    Run(seconds);
    figure->Send("OnLook", Vec2(0));
    Step();
    return turnSince(before);
  };

  for (const int rate : {30, 60, 144}) {
    frameTime = 1.0f / static_cast<float>(rate);
    EXPECT_NEAR(swipe({4, 0}), 20, 0.01f) << rate;
    EXPECT_NEAR(swipe({-3.2f, 0}), -16, 0.01f) << rate;
    // Over half a second this is a speed of 4 a second, inside the dead zone, whereas 4 and 3.2
    // make 8 and 6.4. Outside it a swipe turns 5 degrees per unit.
    EXPECT_EQ(swipe({2, 0}), 0) << rate;
    // Half deflection for half a second at 300 degrees a second gives 75.
    EXPECT_NEAR(hold({0.5f, 0}, 0.5f), 75, 0.01f) << rate;
  }
}

TEST_F(PlayerControllers, LetGoOfTheBodyAtDeath) {
  Spawn([](engine::SceneObject& root) { root.Add<Health>(); });
  Stick(0, 1);
  Run(0.5f);
  Part<Health>().Damage(100);
  // The figure was running when it died, so neither that speed nor a new request may move it any
  // more.
  Send("OnJump");
  EXPECT_EQ(MeasureVelocity(), engine::kZero);
  EXPECT_FALSE(Part<engine::Collider>().Enabled());
}

}  // namespace
}  // namespace character
