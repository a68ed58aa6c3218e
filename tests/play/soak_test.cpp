/*
 * Lets a monkey play for many rounds while things go wrong around it, and checks the state of the
 * world after each action. A round ends in calm, where the game must be playable again by ordinary
 * taps and pushes and must have logged no errors. From time to time the game is started anew, and
 * the progress must come back unchanged.
 */
#include <set>

#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/brainrots/brainrot_reward.h"
#include "game/hud/in_game_ui.h"
#include "game/player/player_control.h"
#include "support/game_test.h"
#include "support/monkey.h"

namespace {

using engine::CurrentScene;
using game::BrainrotControl;
using game::BrainrotState;

constexpr float kRoundSeconds = 60;
constexpr int kRoundsInARun = 20;

/// A monkey plays the whole game, while the device and the providers misbehave.
class SoakTest : public support::GameTest {
 protected:
  /// Every brainrot is held by at most one thing, which agrees with its state, and every base shows its record.
  static void CheckTheWorld() {
    ASSERT_GE(Save().GetGold(), 0);
    const engine::Vec3 player = Player().Position();
    ASSERT_TRUE(player.y > -5 && std::abs(player.x) < 100) << testing::PrintToString(player);

    // Collects the brainrots seen so far. A second insert of the same one fails, which is how one
    // held in two places is found.
    std::set<const BrainrotControl*> held;
    const auto hold = [&](const BrainrotControl* brainrot, BrainrotState state) {
      // An empty hand, slot or stand is a valid state.
      if (!brainrot) return;
      EXPECT_TRUE(held.insert(brainrot).second) << "a brainrot is in two places";
      EXPECT_TRUE(brainrot->Object().ActiveInScene());
      EXPECT_EQ(brainrot->GetState(), state);
    };
    for (const auto& base : game::GameControl::Global->listBase) {
      for (int i = 0; i < std::ssize(base->Slots()); ++i) {
        const BrainrotControl* brainrot = base->Slots()[i]->Brainrot();
        // An empty slot must have an empty id in the record, so a difference in either direction
        // is caught.
        EXPECT_EQ(brainrot ? brainrot->brainrotSo->id : "", base->BaseData().GetItemAt(i));
        hold(brainrot, BrainrotState::Base);
      }
    }
    for (const auto* carrier : CurrentScene().FindAll<game::ICarry>())
      hold(carrier->GetBrainrotInHand(), BrainrotState::Carry);
    for (const auto* stand : CurrentScene().FindAll<game::BrainrotReward>())
      hold(stand->brainrotControl.Get(), BrainrotState::Reward);
    for (const auto& rarity : game::BrainrotListManager::Instance->GetAllLists()) {
      for (const auto& brainrot : rarity.list) hold(brainrot.Get(), BrainrotState::World);
    }
    for (const auto* brainrot : CurrentScene().FindAll<BrainrotControl>()) {
      // One that no holder claims may only be lying in the world. If its state says carried, in a
      // base or on a stand, its holder has lost it.
      EXPECT_TRUE(held.contains(brainrot) || brainrot->GetState() == BrainrotState::World) << "a brainrot is lost";
    }
  }

  static bool IsInPlay() {
    return IsOpen<game::InGameUI>() && !widgets::MasterUI::Global->IsShowDialog() &&
           !engine::Engine::Current().Suspended() && !game::IsHitPlayer(Player());
  }

  /// Does what a player would: closes whatever is open, and pushes the stick until the figure runs.
  bool GetBackToPlay() {
    // Bounds the search at 30 attempts of at most 1.2 seconds, so a stuck game fails instead of
    // hanging.
    constexpr int kAttempts = 30;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      for (const char* button : {"Retry", "Close", "Base"}) {
        if (support::FindElement(button)) finger.Tap(button);
      }
      Run(0.6f);
      // Pushing the stick tells nothing while a dialog is open, the game is suspended or the
      // player is down.
      if (!IsInPlay()) continue;

      const engine::Vec3 before = Player().Position();
      finger.Press({150, 150});
      // The attempt is used as an angle in radians, so the direction changes: attempt 0 pushes (0,
      // 80), attempt 1 about (67, 43). A wall on one side therefore cannot stop them all.
      finger.Drag(80.0f * engine::Vec2(std::sin(attempt), std::cos(attempt)));
      Run(0.6f);
      finger.Lift();
      // Checked again, as the player may have been hit or a dialog may have opened during the run.
      if (IsInPlay() && glm::distance(Player().Position(), before) > 1) return true;
    }
    return false;
  }
};

TEST_F(SoakTest, NothingThatAPlayerOrTheOutsideDoesBreaksTheGame) {
  const int rounds = support::IsLongSoak() ? 600 : 8;
  Play({.record = support::TrainedPlayer(5'000'000)});
  support::Monkey monkey(*this, 11);
  for (int round = 1; round <= rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    monkey.Upset();
    // CheckTheWorld stands in the step of the loop, so it runs after each action. Act returns the
    // seconds that the action took, which count towards the round.
    for (float seconds = 0; seconds < kRoundSeconds && !HasFailure(); CheckTheWorld()) seconds += monkey.Act();
    // The disturbances must end first, or they could keep the player from getting back.
    monkey.Calm();
    EXPECT_TRUE(GetBackToPlay()) << "stuck at " << testing::PrintToString(Player().Position());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    TakeInfos();

    // Restarts after rounds 20, 40 and so on, and after the last. A short run of 8 rounds
    // therefore restarts once, at its end.
    if (round % kRoundsInARun != 0 && round != rounds) continue;
    // A copy, to compare with what the new start loads.
    const foundation::PlayerData progress = Save().GetSaveData().playerData;
    PlayAgain();
    EXPECT_TRUE(Save().GetSaveData().playerData == progress);
  }
}

}  // namespace
