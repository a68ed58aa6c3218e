/*
 * Plays a game, opens the speed, jump and rebirth panels, and checks what a purchase or an
 * advertised reward charges, saves, reports and shows. Levels are also changed through Save()
 * while a panel is open or an advertisement is pending, which tells apart a panel that works from
 * an old value and one that works from the present one. Results are read back from the save, the
 * event log, the toast and the panels' texts.
 */
#include "content/catalogs.h"
#include "game/labels.h"
#include "game/panels/jump_shop_ui.h"
#include "game/panels/rebirth_ui.h"
#include "game/panels/speed_shop_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using catalog::UpgradeType;
using support::TrainedPlayer;
using testing::ElementsAre;
using ShopRules = support::GameTest;

int HighestLevel(UpgradeType track) { return content::GameCatalogs().upgrades.GetData(track)->maxLevel; }

TEST_F(ShopRules, APurchaseReportsOnlyTheHighestTenThatItCrosses) {
  Play({.record = TrainedPlayer(*foundation::Money::Parse("1000000000000000"))});
  SpeedShopItem& offer = *Open<SpeedShopUI>().items.at(0);
  events.Clear();
  // The trained player starts at speed level 18. 18 + 25 = 43 crosses 20, 30 and 40 but reports 40
  // alone, 43 + 6 = 49 crosses no ten, and 49 + 1 = 50 reports 50.
  for (const int levels : {25, 6, 1}) {
    offer.addLevel = levels;
    offer.IncreaseSpeed();
  }
  EXPECT_THAT(events.To(), ElementsAre("buy_speed_25", "user_speed_40", "buy_speed_6", "buy_speed_1", "user_speed_50"));
}

TEST_F(ShopRules, AnOfferChargesThePriceOnItsButtonWhenTheLevelChangesUnderIt) {
  const catalog::UpgradeDataSO& upgrades = content::GameCatalogs().upgrades;
  const foundation::Money gold = *foundation::Money::Parse("1000000000000000");
  Play({.record = TrainedPlayer(gold)});
  Save().UpgradeSpeed(30);
  SpeedShopItem& offer = *Open<SpeedShopUI>().items.at(0);
  const foundation::Money shown = upgrades.GetTotalCost(UpgradeType::Speed, 30, offer.addLevel);
  ASSERT_EQ(offer.textCost->GetText(), ShortMoney(shown));
  // With equal prices at levels 30 and 80 the test could not tell which of the two was charged.
  ASSERT_NE(upgrades.GetTotalCost(UpgradeType::Speed, 80, offer.addLevel), shown);

  Save().UpgradeSpeed(80);
  // The button still shows the price from level 30. That price is charged, but the levels are
  // added to the 80 now saved, and only then is the button priced anew.
  Tap(fmt::format("Offer {}/Buy", offer.addLevel));
  EXPECT_EQ(Save().GetGold(), gold - shown);
  EXPECT_EQ(Save().GetLevelSpeed(), 80 + offer.addLevel);
  EXPECT_EQ(offer.textCost->GetText(),
            ShortMoney(upgrades.GetTotalCost(UpgradeType::Speed, 80 + offer.addLevel, offer.addLevel)));
}

TEST_F(ShopRules, TheJumpShopReportsThroughTheSpeedShopsEvents) {
  ASSERT_GE(HighestLevel(UpgradeType::Jump), 10);
  // The gold is exactly the price of the step from 9 to 10, a step that crosses a ten and so also
  // reports user_speed_10.
  foundation::SaveData record = TrainedPlayer(content::GameCatalogs().upgrades.GetTotalCost(UpgradeType::Jump, 9, 1));
  record.playerData.lvJump = 9;
  Play({.record = record});
  events.Clear();
  Open<JumpShopUI>();
  Tap("Buy");
  Tap("JumpShopUI/Close");
  EXPECT_THAT(events.To(), ElementsAre("speedshop_enter", "buy_speed_1", "user_speed_10", "speedshop_close"));
}

TEST_F(ShopRules, TheTutorialsOfferEndsTheTutorialOnceAndLosesItsHand) {
  Play();
  Save().AddGold(1'000'000);
  Save().NextStepTutorial();
  Save().NextStepTutorial();
  Open<SpeedShopUI>();
  EXPECT_TRUE(support::FindElement("Offer 1/Hand"));
  Tap("Offer 1/Buy");
  // The second purchase must not move the step past 3 or report the tutorial's events again.
  Tap("Offer 1/Buy");
  EXPECT_TRUE(Save().IsCompleteTutorial());
  EXPECT_EQ(Save().GetCurrentStep(), 3);
  EXPECT_FALSE(support::FindElement("Hand"));
  EXPECT_EQ(events.Count("tut_openspeedshop"), 1);
  EXPECT_EQ(events.Count("tut_upspeed"), 1);
}

TEST_F(ShopRules, AnyOtherOfferEndsTheTutorialButLeavesTheFreeJumpLocked) {
  Play();
  Open<SpeedShopUI>();
  Tap("Offer 5/Free");
  WatchAd();
  EXPECT_TRUE(Save().IsCompleteTutorial());
  // The tutorial counts as complete although its step is still 0, and in this state the free jump
  // is refused.
  EXPECT_EQ(Save().GetCurrentStep(), 0);

  Open<JumpShopUI>();
  Tap("Free");
  EXPECT_EQ(Toast(), "You must complete the tutorial!");
}

TEST_F(ShopRules, ARewardStartsFromTheLevelSavedWhenItLands) {
  Play({.record = TrainedPlayer()});
  Save().UpgradeSpeed(90);
  Open<SpeedShopUI>();
  Tap("Offer 5/Free");
  // The level falls from 90 to 18 between the tap and the reward, so the five levels give 18 + 5 =
  // 23 and not 95.
  Save().UpgradeSpeed(18);
  WatchAd();
  EXPECT_EQ(Save().GetLevelSpeed(), 23);

  Open<RebirthUI>();
  Tap("Skip");
  Save().UpgradeRebirth(1);
  WatchAd();
  EXPECT_EQ(Save().GetLevelRebirth(), 2);
}

TEST_F(ShopRules, ARewardThatLandsAtTheMaximumAddsNothing) {
  Play({.record = TrainedPlayer()});
  Open<JumpShopUI>();
  Tap("Free");
  Save().UpgradeJump(HighestLevel(UpgradeType::Jump));
  WatchAd();
  EXPECT_EQ(Save().GetLevelJump(), HighestLevel(UpgradeType::Jump));

  Save().UpgradeSpeed(30);
  Open<RebirthUI>();
  Tap("Skip");
  Save().UpgradeRebirth(HighestLevel(UpgradeType::Rebirth));
  WatchAd();
  EXPECT_EQ(Save().GetLevelRebirth(), HighestLevel(UpgradeType::Rebirth));
  // At the maximum the text sets the 30 saved speed levels against a price of 0.
  EXPECT_EQ(TextOf("Cost"), "30/0");

  for (const char* button : {"RebirthUI/Rebirth", "Skip"}) {
    // The last toast has to be gone first, or its text could be taken for the answer to this tap.
    ASSERT_TRUE(RunUntil([] { return Toast().empty(); }));
    Tap(button);
    EXPECT_EQ(Toast(), "Reached max level") << button;
  }
  EXPECT_EQ(Save().GetLevelSpeed(), 30);
}

}  // namespace
}  // namespace game
