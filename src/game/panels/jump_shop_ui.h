#pragma once

#include "game/panels/shop_item.h"
#include "widgets/screen_ui.h"

namespace game {

class JumpShopUI;

/// An offer of jump levels, up to the track's maximum.
class JumpShopItem : public ShopItem {
 public:
  engine::Ref<JumpShopUI> jumpShopUI;
  const catalog::UpgradeDataSO* upgradeDataSo = nullptr;
  engine::Ref<engine::Text> textJumpValue, textJumpCurrent, textJumpReaching;
  engine::Ref<engine::SceneObject> btnBuy, levelInfoNextr;  ///< Shown, with `btnReward`, below the maximum.
  engine::Ref<engine::SceneObject> levelInforMax;           ///< Shown at it.

  JumpShopItem() : ShopItem(catalog::UpgradeType::Jump, 1) {}

  void SetUp();
  void IncreaseJump();
  void IncreaseReward();

 private:
  const catalog::UpgradeDataSO& Upgrades() const override { return *upgradeDataSo; }
  int currentLevel() const override;
  void SaveLevel(int level) override;
  bool IsBelowMaximum() const;
  void OnReward();
};

class JumpShopUI : public widgets::ScreenUI {
 public:
  std::vector<engine::Ref<JumpShopItem>> items;

  void OnShow() override;
  void OnHide() override;
  void Close();
  void RefreshJumpShop();
};

}  // namespace game
