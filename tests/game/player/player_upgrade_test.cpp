/*
 * Runs the player at chosen levels and compares speed, animation speed, jump value and field of
 * view with what the level should give. RunAtLevel saves the level first and measures after three
 * seconds of running, so the values are read once they have settled.
 */
#include "game/player/player_upgrade.h"

#include "support/play_test.h"

namespace {

using foundation::Observer;
using foundation::ObserverKey;

class Upgrades : public support::PlayTest {
 protected:
  static game::PlayerUpgrade& Upgrade() { return *Player().Get<game::PlayerUpgrade>(); }

  /// Runs over open ground until the view has settled, and answers the speed.
  float RunAtLevel(int level) {
    Save().UpgradeSpeed(level);
    Teleport({-36, 0, -270});
    pilot.thumbs.Push(engine::kRight);
    Run(3);
    return glm::length(engine::Flat(Control().Mover().GetVelocity()));
  }
};

TEST_F(Upgrades, TheSpeedLevelSetsThePaceTheStrideAndTheView) {
  PlayInPeace();
  const struct {
    int level;
    // The levels stand on both sides of each change: the view is 60 up to 49, 65 from 50 to 100,
    // and 70 from 101.
    float view;
  } cases[] = {{18, 60}, {49, 60}, {50, 65}, {100, 65}, {101, 70}};
  float lastStride = 0;
  for (const auto& [level, view] : cases) {
    SCOPED_TRACE(level);
    const float speed = RunAtLevel(level);
    EXPECT_NEAR(speed, 5.3f + Upgrade().upgradeDataSO->GetValueFixed(catalog::UpgradeType::Speed, level), 0.3f);
    EXPECT_NEAR(Upgrade().playerCamera->fieldOfView, view, 0.2f);
    // The exchange hands over the last level's stride and stores the present one, so each level
    // must be strictly faster than the one before.
    EXPECT_GT(Upgrade().animator->speed, std::exchange(lastStride, Upgrade().animator->speed));
  }
  pilot.thumbs.LetGo();
  Step();
  EXPECT_EQ(Upgrade().animator->speed, 1);
}

TEST_F(Upgrades, SlowModeGivesTheBaseLevelsUntilAnyOtherPost) {
  PlayInPeace();
  const float baseSpeed = RunAtLevel(18);
  Save().UpgradeSpeed(150);
  Save().UpgradeJump(5);
  Observer::Instance().Notify(ObserverKey::UpgradeSlowModeKey, true);
  // Level 150 is saved, but the pace stays that of level 18 and the jump level of 5 counts for
  // nothing.
  EXPECT_NEAR(RunAtLevel(150), baseSpeed, 0.1f);
  EXPECT_EQ(Upgrade().JumpValue(), 0);
  EXPECT_NEAR(Upgrade().playerCamera->fieldOfView, 60, 0.2f);

  // A post without a value ends the slow mode just as a false one would be expected to: the saved
  // jump level counts again.
  Observer::Instance().Notify(ObserverKey::UpgradeSlowModeKey);
  EXPECT_GT(Upgrade().JumpValue(), 0);
}

}  // namespace
