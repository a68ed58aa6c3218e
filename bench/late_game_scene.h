#pragma once

#include "character/controllers/player_controller.h"
#include "game/controls/camera_controll_mobile.h"
#include "support/game_test.h"
#include "support/late_game.h"

namespace bench {

/// The shipped game scene under a late-game record: thirty full slots, five bots, and every zone stocked.
class LateGameScene : public support::GameTest {
 public:
  LateGameScene() {
    constexpr float kLifeOfABrainrot = 60;
    Play({.record = support::LateGameRecord(), .remoteValues = R"({"show_ads_break": false})"});
    Run(kLifeOfABrainrot);
  }

  using GameTest::Player;
  using GameTest::Run;

  /// As one swipe would.
  void TurnCamera(float degrees) {
    auto& controller = *Player().Get<character::PlayerController>();
    auto& swipe = *engine::CurrentScene().Find<game::CameraControllMobile>();
    swipe.SetEnabled(false);
    controller.Look = {degrees / (controller.CameraTurnSpeedMobile.x * frameTime), 0};
    Step();
    controller.Look = {};
    swipe.SetEnabled(true);
  }

 private:
  void TestBody() override {}
};

}  // namespace bench
