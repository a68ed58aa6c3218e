/*
 * Runs one shop offer: showing it fixes a price, paying charges that price, and granting saves the
 * new level. The subclass supplies the current level and the saving, and an advertisement reaches
 * `GrantLevels` without any payment.
 */
#include "game/panels/shop_item.h"

#include "foundation/audio/master_audio.h"
#include "game/labels.h"
#include "game/player/tutorial_step.h"
#include "game/tracking/master_tracking.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

void ShopItem::ShowOffer(engine::Text& current, engine::Text& reaching) {
  current.SetText(std::to_string(currentLevel()));
  reaching.SetText(std::to_string(currentLevel() + addLevel));
  shownPrice_ = Price();
  textCost->SetText(ShortMoney(*shownPrice_));
  if (isTutorial && handTutorial) handTutorial->SetActive(IsTutorialTarget());
}

bool ShopItem::BuyWithGold() {
  // Nothing is granted unless the gold is taken. An offer not yet shown has no stored price, so it
  // is worked out here.
  if (!foundation::SaveDataManager::Global->SubtractGold(shownPrice_ ? *shownPrice_ : Price())) {
    widgets::ToastUIScript::ShowToast("Not enough money!");
    return false;
  }
  GrantLevels(/*bought=*/true);
  return true;
}

// Both shops report through the speed shop's events.
void ShopItem::GrantLevels(bool bought) {
  constexpr int kMilestone = 10;
  const int before = currentLevel();
  const int after = before + addLevel;
  SaveLevel(after);
  if (bought) MasterTracking::Global().BuySpeed(addLevel);
  // Reports the highest multiple of ten crossed, once: from 8 to 13 gives 10, from 8 to 33 gives
  // 30, from 11 to 16 gives nothing.
  if (after / kMilestone > before / kMilestone) MasterTracking::Global().UserSpeed(after / kMilestone * kMilestone);
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::LevelUp);
}

bool ShopItem::IsTutorialTarget() const { return isTutorial && CurrentTutorialStep() == TutorialStep::BuySpeed; }

void ShopItem::HideHand() {
  if (handTutorial) handTutorial->SetActive(false);
}

}  // namespace game
