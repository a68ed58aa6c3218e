/*
 * Sells speed levels and ends the tutorial when some are bought or earned by an advertisement. A
 * purchase goes from the shared offer code to `SaveLevel`, which writes the level and then
 * refreshes the shop, so that the offers count from the new level.
 */
#include "game/panels/speed_shop_ui.h"

#include "game/ads/show_ads_manager.h"
#include "game/hud/in_game_ui.h"
#include "game/player/tutorial_step.h"
#include "game/tracking/master_tracking.h"

namespace game {

using foundation::SaveDataManager;

int SpeedShopItem::currentLevel() const { return SaveDataManager::Global->GetLevelSpeed(); }

void SpeedShopItem::SaveLevel(int level) {
  SaveDataManager::Global->UpgradeSpeed(level);
  speedShopUI->RefeshSpeedShop();
}

void SpeedShopItem::SetUp() {
  textSpeedValue->SetText(fmt::format("+ {0} Speed", addLevel));
  textSpeedValueIcon->SetText(fmt::format("+ {0}", addLevel));
  ShowOffer(*textSpeedCurrent, *textSpeedReaching);
}

void SpeedShopItem::IncreaseSpeed() {
  if (!BuyWithGold()) return;
  // A purchase of the tutorial's offer at its own step moves the tutorial on; another one made
  // before the end completes it outright. The hand is hidden after the refresh inside
  // `BuyWithGold`, which may have shown it again.
  if (IsTutorialTarget() || !SaveDataManager::Global->IsCompleteTutorial()) FinishTutorial(IsTutorialTarget());
}

void SpeedShopItem::IncreaseReward() {
  ShowADSManager::Instance->ShowReward(kRewardPlacement, {this, &SpeedShopItem::OnReward});
}

void SpeedShopItem::OnReward() {
  if (!SaveDataManager::Global->IsCompleteTutorial()) FinishTutorial(false);
  GrantLevels(/*bought=*/false);
}

void SpeedShopItem::FinishTutorial(bool byItsLastStep) {
  MasterTracking::Global().Tutorial("upspeed");
  byItsLastStep ? SaveDataManager::Global->NextStepTutorial() : SaveDataManager::Global->CompleteTutorial();
  HideHand();
}

void SpeedShopUI::OnShow() {
  ScreenUI::OnShow();
  RefeshSpeedShop();
  if (CurrentTutorialStep() == TutorialStep::BuySpeed) MasterTracking::Global().Tutorial("openspeedshop");
  MasterTracking::Global().SpeedShopEnter();
}

void SpeedShopUI::OnHide() { MasterTracking::Global().SpeedShopClose(); }

void SpeedShopUI::Close() {
  ShowKeyedInter(keyShow, "Close speed shop");
  ShowHeadsUpDisplay();
}

void SpeedShopUI::RefeshSpeedShop() {
  for (const auto& item : items) item->SetUp();
}

}  // namespace game
