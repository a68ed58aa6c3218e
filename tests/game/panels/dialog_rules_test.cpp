/*
 * Checks what the dialogs pay, store and show when they are opened, claimed from and closed. The
 * tests play with a trained player's record and often with remote values that switch off popups or
 * advertisements that would get in the way. Results are read from the saved gold, from the stored
 * index of the reward ladder and from the recorded events, some of them after a restart or a late
 * reward.
 */
#include "game/hud/in_game_ui.h"
#include "game/panels/ads_break_ui.h"
#include "game/panels/setting_ui.h"
#include "game/panels/success_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Preferences;
using foundation::Money;
using support::TrainedPlayer;
using DialogRules = support::GameTest;

/// One letter for each rung: claimed, open or locked.
std::string LooksOf(const AdsBreakUI& panel) {
  std::string looks;
  // Each rung normally adds one letter. If both markers were active it would add "co", and the
  // longer text would fail the comparison.
  for (const auto& rung : panel.rewardAdsBreaks) {
    if (rung->backgroundBlack->Active()) looks += 'c';
    if (rung->effectUI->Active()) looks += 'o';
    if (!rung->backgroundBlack->Active() && !rung->effectUI->Active()) looks += 'l';
  }
  return looks;
}

TEST_F(DialogRules, TheGiftSurvivesACrashAndIsPaidOnce) {
  Play({.record = TrainedPlayer(), .remoteValues = R"({"rating_popup": false})"});
  Open<SuccessUI>().Close();
  // The gold is first checked after the restart, so the 300 must already have been stored when the
  // game went down. The second closing then adds nothing.
  CrashAndRestart();
  Play();
  EXPECT_EQ(Save().GetGold(), Money(300));
  Open<SuccessUI>().Close();
  EXPECT_EQ(Save().GetGold(), Money(300));
}

TEST_F(DialogRules, TheFirstSuccessLeadsToTheRatingInsteadOfAnInterstitial) {
  Play({.record = TrainedPlayer()});
  std::string opened;
  // Replaces the device's way of opening a page, so the test can read the address that the rating
  // button asks for.
  engine::CurrentDevice().openUrl = [&](std::string_view url) { opened = url; };
  Open<SuccessUI>();
  Tap("SuccessUI/Close");
  EXPECT_EQ(events.Count("inters_show"), 0);
  Tap("Rate us");
  EXPECT_EQ(opened, "market://details?id=game.tidehaul");

  Open<SuccessUI>();
  Tap("SuccessUI/Close");
  EXPECT_TRUE(IsOpen<InGameUI>());
  EXPECT_EQ(events.Count("inters_show"), 1);
}

TEST_F(DialogRules, AClosingPanelAsksForItsInterstitialOnlyWhileItsSwitchIsOn) {
  // An interval of zero lets each closing ask for its own advertisement, however soon it follows
  // the one before.
  Play({.record = TrainedPlayer(), .remoteValues = R"({"ads_interval": 0})"});
  const auto sourceOfClosing = [this](const std::string& panel) -> std::string {
    widgets::MasterUI::Global->Show(panel);
    Run(2);
    events.Clear();
    Tap(panel + "/Close");
    EXPECT_FALSE(support::FindElement(panel)) << "it does not wait";
    // No card means that closing asked for no advertisement. Otherwise the events recorded up to
    // its end name the source.
    if (!Providers().stage.Card()) return "none";
    WatchAd();
    return fmt::to_string(fmt::join(events.To(), " "));
  };
  for (const auto& [panel, source] : {std::pair{"SpeedShopUI", "Close speed shop"},
                                      {"RebirthUI", "Close rebirth"},
                                      {"SettingUI", "Close SettingUI"},
                                      {"InventoryUI", "Close Inventory UI"},
                                      {"JumpShopUI", "none"}}) {
    EXPECT_THAT(sourceOfClosing(panel), testing::HasSubstr(source));
  }
  // The new value arrives in the middle of the game and must count at the next closing, without a
  // restart.
  Providers().remoteValues.Serve(engine::JsonNode::Parse(R"({"show_ads_dialog": false})", "the switch"));
  EXPECT_EQ(sourceOfClosing("SpeedShopUI"), "none");
}

TEST_F(DialogRules, TheLadderWrapsAndMendsAStoredIndexOutOfRange) {
  Play({.record = TrainedPlayer(), .remoteValues = R"({"inters_enabled": false})"});
  // Index 4 is the last of the five rungs, so four are claimed and the fifth is open. Claiming it
  // leads back to the first.
  Preferences().SetInt("NextRewardIndex", 4);
  AdsBreakUI& panel = Open<AdsBreakUI>();
  EXPECT_EQ(LooksOf(panel), "cccco");
  Tap("Claim");
  EXPECT_EQ(LooksOf(Open<AdsBreakUI>()), "ollll");

  // An index out of range counts as 0 and is not wrapped: 7 would otherwise open the third rung.
  // The claim then stores 1.
  for (const int stored : {7, -3}) {
    Preferences().SetInt("NextRewardIndex", stored);
    EXPECT_EQ(LooksOf(Open<AdsBreakUI>()), "ollll");
    Tap("Claim");
    EXPECT_EQ(Preferences().GetInt("NextRewardIndex"), 1);
  }
}

TEST_F(DialogRules, ARungPaysOnceWhenBothClaimsArePressed) {
  Play({.record = TrainedPlayer()});
  // The reward comes 1.5 s after the advertisement, which leaves time to press the plain claim
  // while the triple one is still pending. The gold must be the single amount and the index must
  // advance by one.
  Providers().mediation.rewardDelay = 1.5f;
  const AdsBreakUI& panel = Open<AdsBreakUI>();
  Tap("Claim x3");
  WatchAd();
  Tap("Claim");
  Run(3);
  EXPECT_EQ(events.Count("rewarded_complete"), 1);
  EXPECT_EQ(Save().GetGold(), panel.rewardAdsBreaks[0]->rewardAmount);
  EXPECT_EQ(Preferences().GetInt("NextRewardIndex"), 1);
}

TEST_F(DialogRules, ASwitchPressedAsTheSettingsFirstOpenIsDeafUntilTheNextShowing) {
  Play();
  widgets::MasterUI::Global->Show<SettingUI>();
  SettingUI& settings = *widgets::MasterUI::Global->Get<SettingUI>();
  // This press comes before any frame has run since the panel was shown. The one a second later
  // must be ignored as well, or the music would now be off.
  settings.ToggleMusic();
  Run(1);
  settings.ToggleMusic();
  EXPECT_TRUE(Save().GetMusic());

  settings.Close();
  // The same panel object is shown again, and this time an immediate press does switch the music
  // off.
  widgets::MasterUI::Global->Show<SettingUI>();
  settings.ToggleMusic();
  EXPECT_FALSE(Save().GetMusic());
}

}  // namespace
}  // namespace game
