/*
 * Offers jump levels for gold or for a rewarded advertisement, and swaps the offer for a maximum
 * notice once the track is full. The items share one saved level, so storing a new one sets up the
 * whole panel again.
 */
#include "game/panels/jump_shop_ui.h"

#include "game/ads/show_ads_manager.h"
#include "game/hud/in_game_ui.h"
#include "game/player/tutorial_step.h"
#include "game/tracking/master_tracking.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

using foundation::SaveDataManager;

int JumpShopItem::currentLevel() const { return SaveDataManager::Global->GetLevelJump(); }

void JumpShopItem::SaveLevel(int level) {
  SaveDataManager::Global->UpgradeJump(level);
  jumpShopUI->RefreshJumpShop();
}

bool JumpShopItem::IsBelowMaximum() const {
  // With a maximum of 10, level 9 can still be raised and level 10 cannot.
  return currentLevel() < upgradeDataSo->GetData(catalog::UpgradeType::Jump)->maxLevel;
}

void JumpShopItem::SetUp() {
  for (const auto& part : {levelInfoNextr, btnReward, btnBuy}) part->SetActive(IsBelowMaximum());
  levelInforMax->SetActive(!IsBelowMaximum());
  textJumpValue->SetText(fmt::format("+ {0} Jump", addLevel));
  ShowOffer(*textJumpCurrent, *textJumpReaching);
}

void JumpShopItem::IncreaseJump() {
  // The purchase is tried first, whatever the tutorial's state. The tutorial moves on only if the
  // purchase succeeded and this item is its target.
  if (!BuyWithGold() || !IsTutorialTarget()) return;
  SaveDataManager::Global->NextStepTutorial();
  MasterTracking::Global().Tutorial("upjump");
  HideHand();
}

void JumpShopItem::IncreaseReward() {
  if (CurrentTutorialStep() < TutorialStep::Done)
    return widgets::ToastUIScript::ShowToast("You must complete the tutorial!");
  ShowADSManager::Instance->ShowReward(kRewardPlacement, {this, &JumpShopItem::OnReward});
}

void JumpShopItem::OnReward() {
  // Checked again because the level may have reached the maximum by the time the reward arrives.
  if (IsBelowMaximum()) GrantLevels(/*bought=*/false);
}

void JumpShopUI::OnShow() {
  ScreenUI::OnShow();
  RefreshJumpShop();
  MasterTracking::Global().SpeedShopEnter();
}

void JumpShopUI::OnHide() { MasterTracking::Global().SpeedShopClose(); }
void JumpShopUI::Close() { ShowHeadsUpDisplay(); }

void JumpShopUI::RefreshJumpShop() {
  for (const auto& item : items) item->SetUp();
}

}  // namespace game
