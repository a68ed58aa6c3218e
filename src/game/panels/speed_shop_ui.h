/*
 * Declares the speed shop and its offers, which refer to each other: an item refreshes the shop
 * after a purchase, and the shop sets up its items.
 */
#pragma once

#include "game/panels/shop_item.h"
#include "widgets/screen_ui.h"

namespace game {

class SpeedShopUI;

/// An offer of speed levels. Any of them completes the tutorial.
class SpeedShopItem : public ShopItem {
 public:
  // Must be set before a purchase, as saving a level refreshes through it.
  engine::Ref<SpeedShopUI> speedShopUI;
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;
  engine::Ref<engine::Text> textSpeedValue, textSpeedValueIcon, textSpeedCurrent, textSpeedReaching;

  // Five levels unless `addLevel` is set otherwise.
  SpeedShopItem() : ShopItem(catalog::UpgradeType::Speed, 5) {}

  void SetUp();
  void IncreaseSpeed();
  void IncreaseReward();

 private:
  const catalog::UpgradeDataSO& Upgrades() const override { return *upgradeDataSO; }
  int currentLevel() const override;
  void SaveLevel(int level) override;
  void OnReward();
  // True moves the tutorial to its next step, false completes it outright.
  void FinishTutorial(bool byItsLastStep);
};

class SpeedShopUI : public widgets::ScreenUI {
 public:
  std::vector<engine::Ref<SpeedShopItem>> items;
  std::string keyShow = "show_ads_dialog";

  void OnShow() override;
  void OnHide() override;
  void Close();
  void RefeshSpeedShop();
};

}  // namespace game
