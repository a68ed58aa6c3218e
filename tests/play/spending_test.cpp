/*
 * Spends gold, speed and advertisements in the shops, at the rebirth and on skins, and reads the
 * outcome from the labels as a player would. Prices come from the catalogs and the records are
 * made to fit them exactly, so a test sits right at the edge between enough and too little.
 * Changing a price in the catalogs should therefore not break these tests.
 */
#include "content/catalogs.h"
#include "game/hud/in_game_ui.h"
#include "game/labels.h"
#include "game/skins/skin_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

using catalog::UpgradeType;
using foundation::Money;
using support::FindElement;
using support::TrainedPlayer;

const catalog::UpgradeDataSO& Upgrades() { return content::GameCatalogs().upgrades; }

class Spending : public support::PlayTest {
 protected:
  void PlayWith(const foundation::SaveData& record) {
    Play({.record = record, .remoteValues = R"({"show_ads_dialog": false})"});
  }

  // The name of the object may hold more than the prefab's name, which is why the tests look for
  // the model within it.
  static std::string WornModel() { return SkinManager::Instance->playerSkin->CurrentSkin()->name; }
};

TEST_F(Spending, TheSpeedShopSellsLevelsForGoldOrAnAdvertisement) {
  // A trained player starts at speed level 18, so five levels lead to 23, and this gold pays for
  // them to the last coin.
  const Money price = Upgrades().GetTotalCost(UpgradeType::Speed, 18, 5);
  PlayWith(TrainedPlayer(price));
  pilot.OpenSpeedShop();
  EXPECT_EQ(TextOf("Offer 5/Buy"), ShortMoney(price));
  Tap("Offer 5/Buy");
  EXPECT_EQ(TextOf("Speed level"), "Speed: 23");
  EXPECT_EQ(TextOf("Money"), "$0");
  // The remaining offers must be priced anew from the level just reached.
  EXPECT_EQ(TextOf("Offer 1/Buy"), ShortMoney(Upgrades().GetTotalCost(UpgradeType::Speed, 23, 1)));

  Tap("Offer 1/Buy");
  EXPECT_EQ(Toast(), "Not enough money!");
  Tap("Offer 10/Free");
  SkipAd();
  EXPECT_EQ(Save().GetLevelSpeed(), 23);
  Tap("Offer 10/Free");
  WatchAd();
  EXPECT_EQ(Save().GetLevelSpeed(), 33);
  // Levels gained from an advertisement must not be reported as bought.
  EXPECT_EQ(events.Count("buy_speed_10"), 0);

  Tap("SpeedShopUI/Close");
  EXPECT_TRUE(IsOpen<InGameUI>());
}

TEST_F(Spending, TheJumpShopSellsUpToItsMaximum) {
  const int highest = Upgrades().GetData(UpgradeType::Jump)->maxLevel;
  // Two levels below the top: gold buys the first and the advertisement gives the last. The 7
  // extra shows that exactly the price was taken.
  foundation::SaveData record = TrainedPlayer(Upgrades().GetTotalCost(UpgradeType::Jump, highest - 2, 1) + 7);
  record.playerData.lvJump = highest - 2;
  PlayWith(record);
  pilot.OpenJumpShop();
  Tap("Buy");
  EXPECT_EQ(TextOf("Money"), "$7");
  Tap("Free");
  WatchAd();
  EXPECT_EQ(TextOf("Jump level"), fmt::format("Jump: {}", highest));
  EXPECT_TRUE(FindElement("Maximum"));
  EXPECT_FALSE(FindElement("Buy") || FindElement("Free"));
}

TEST_F(Spending, ARebirthTradesTheSpeedForAMultiplier) {
  const auto cost = static_cast<int>(Upgrades().GetCostFixed(UpgradeType::Rebirth, 0));
  foundation::SaveData record = TrainedPlayer();
  // Speed is the currency of a rebirth, so the level is set to just what the first one costs.
  record.playerData.lvSpeed = cost;
  PlayWith(record);
  Tap("InGameUI/Rebirth");
  EXPECT_EQ(TextOf("Cost"), fmt::format("{0}/{0}", cost));
  Tap("RebirthUI/Rebirth");
  // The rebirth was paid with the speed, which is back at 18 and now measured against the next
  // cost.
  EXPECT_EQ(TextOf("Cost"), fmt::format("18/{}", Upgrades().GetCostFixed(UpgradeType::Rebirth, 1)));
  EXPECT_EQ(TextOf("Multiplier"), fmt::format("x {} cash", Upgrades().GetValueFixed(UpgradeType::Rebirth, 1)));

  Tap("RebirthUI/Rebirth");
  EXPECT_EQ(Toast(), "Not enough speed!");
  // An advertisement stands in for the missing speed, so the second rebirth goes through.
  Tap("Skip");
  WatchAd();
  EXPECT_EQ(events.Count("rebirth_2"), 1);
  PlayAgain();
  EXPECT_EQ(Save().GetLevelRebirth(), 2);
}

TEST_F(Spending, ASkinIsTriedOnThenBoughtThenWorn) {
  const catalog::SkinData& skin = content::GameCatalogs().skins.skins.at(1);
  const std::string id = skin.id;
  const std::string model = skin.prefab.Name();
  PlayWith(TrainedPlayer(skin.goldValue - 1));
  const std::string plainModel = WornModel();

  Tap("Skins");
  EXPECT_EQ(TextOf("Action"), "Equiped");
  Tap(id);
  EXPECT_THAT(WornModel(), testing::HasSubstr(model));
  Tap("Action");
  EXPECT_EQ(TextOf("Action"), std::to_string(skin.goldValue)) << "one coin short";
  Tap("InventoryUI/Close");
  // Closing without buying takes the tried skin off again.
  EXPECT_EQ(WornModel(), plainModel);

  // One coin short plus 4 is the price plus 3, hence the $3 at the end.
  Save().AddGold(4);
  Tap("Skins");
  Tap(id);
  Tap("Action");
  // Buying and wearing are two taps: after the first the skin is neither locked nor worn.
  EXPECT_EQ(TextOf("Action"), "Equip");
  EXPECT_FALSE(FindElement(id + "/Locked") || FindElement(id + "/Worn"));
  Tap("Action");
  EXPECT_TRUE(FindElement(id + "/Worn"));
  Tap("InventoryUI/Close");
  EXPECT_EQ(TextOf("Money"), "$3");

  // The purchase must outlast even a crash, without an orderly end of the game.
  CrashAndRestart();
  Play();
  EXPECT_THAT(WornModel(), testing::HasSubstr(model));
}

}  // namespace
}  // namespace game
