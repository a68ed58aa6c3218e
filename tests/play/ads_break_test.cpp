/*
 * Shortens the time between advertisement breaks by remote values, then plays on to see when the
 * panel opens and what it pays.
 */
#include "game/panels/ads_break_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using support::TrainedPlayer;

constexpr const char* kShortBreaks = R"({"time_ads_break": 20, "ads_interval": 5, "show_ads_dialog": false})";

class AdvertisementBreak : public support::GameTest {
 protected:
  bool OpensWithin(float seconds) {
    const bool opened = RunUntil(IsOpen<AdsBreakUI>, seconds);
    // The extra half second counts towards the next break. After 17 seconds without one, 17.5 have
    // passed, and the following 3 take in the 20th second.
    Run(0.5f);
    return opened;
  }

  static foundation::Money Rung(int index) {
    return widgets::MasterUI::Global->Get<AdsBreakUI>()->rewardAdsBreaks.at(index)->rewardAmount;
  }
};

TEST_F(AdvertisementBreak, ComesAfterAStretchOfPlayAndEachClaimClimbsTheLadder) {
  Play({.record = TrainedPlayer(), .remoteValues = kShortBreaks});
  EXPECT_FALSE(OpensWithin(17));
  ASSERT_TRUE(OpensWithin(3));
  Tap("AdsBreakUI/Close");
  EXPECT_TRUE(IsOpen<AdsBreakUI>()) << "until the interstitial has ended";
  WatchAd();

  EXPECT_FALSE(OpensWithin(19.5f));
  ASSERT_TRUE(OpensWithin(2));
  Tap("Claim");
  EXPECT_EQ(Toast(), "Reward claimed: +" + Rung(0).ToString());
  WatchAd();

  ASSERT_TRUE(OpensWithin(22));
  Tap("Claim x3");
  // A skipped advertisement pays nothing and leaves the claim open for another try.
  SkipAd();
  Tap("Claim x3");
  WatchAd();
  EXPECT_FALSE(IsOpen<AdsBreakUI>());
  // The first break was closed without a claim, so the ladder still began at rung 0.
  EXPECT_EQ(Save().GetGold(), Rung(0) + Rung(1) * 3);
}

TEST_F(AdvertisementBreak, WaitsForTheTutorialAndForAnOpenDialog) {
  Play({.remoteValues = kShortBreaks});
  EXPECT_FALSE(OpensWithin(25));
  Tap("Settings");
  Save().CompleteTutorial();
  EXPECT_FALSE(OpensWithin(5));
  Tap("SettingUI/Close");
  // The break was due while the settings were open, so it follows as soon as they close.
  EXPECT_TRUE(IsOpen<AdsBreakUI>());
}

TEST_F(AdvertisementBreak, NeverComesWhileItsSwitchIsOff) {
  Play({.record = TrainedPlayer(), .remoteValues = R"({"time_ads_break": 1, "show_ads_break": false})"});
  EXPECT_FALSE(OpensWithin(5));
}

}  // namespace
}  // namespace game
