/*
 * Trades speed levels for a rebirth level, or grants the rebirth for a rewarded advertisement.
 * Both ways meet in Rebirth, which raises the level and sets speed back to its base. While the
 * panel is shown it observes the rebirth and speed topics and redraws itself from the save data.
 */
#include "game/panels/rebirth_ui.h"

#include "foundation/audio/master_audio.h"
#include "foundation/events/observer.h"
#include "foundation/save/save_data_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/tracking/master_tracking.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {
namespace {

using catalog::UpgradeType;
using foundation::Observer;
using foundation::ObserverKey;
using foundation::SaveDataManager;

// One list serves both OnShow and OnHide, so each topic that is added is also removed.
constexpr std::array kLevelTopics{ObserverKey::UpgradeRebirthKey, ObserverKey::UpgradeSpeedKey};

int RebirthLevel() { return SaveDataManager::Global->GetLevelRebirth(); }
int SpeedLevel() { return SaveDataManager::Global->GetLevelSpeed(); }

}  // namespace

void RebirthUI::OnShow() {
  ScreenUI::OnShow();
  MasterTracking::Global().RebirthUIEnter();
  // Draws the present levels, since the observers added below react only to later changes.
  UpdateUI();
  for (const std::string_view topic : kLevelTopics)
    Observer::Instance().AddObserver(topic, {this, &RebirthUI::UpdateUI});
}

void RebirthUI::OnHide() {
  MasterTracking::Global().RebirthUIClose();
  for (const std::string_view topic : kLevelTopics)
    Observer::Instance().RemoveObserver(topic, {this, &RebirthUI::UpdateUI});
}

void RebirthUI::UpdateUI() {
  const auto describe = [this](int level, engine::Text& valueText, engine::Text& levelText) {
    valueText.SetText(fmt::format("{0}x  Money", upgradeDataSO->GetValueFixed(UpgradeType::Rebirth, level)));
    levelText.SetText(fmt::format("Rebirth: {0}", level));
  };
  describe(RebirthLevel(), *rebirthValueText, *rebirthLevelText);
  describe(RebirthLevel() + 1, *rebirthValueNextText, *rebirthLevelNextText);
  speedCostText->SetText(fmt::format("{0}/{1}", SpeedLevel(), Cost()));
  // The slider is optional; the text above already shows the same numbers, such as 12/50.
  if (!speedSlider) return;
  speedSlider->SetRange(0, Cost());
  speedSlider->SetValue(static_cast<float>(SpeedLevel()));
}

bool RebirthUI::IsAtMaximum() const { return RebirthLevel() >= upgradeDataSO->GetData(UpgradeType::Rebirth)->maxLevel; }
float RebirthUI::Cost() const {
  // At the maximum the cost is 0, so IncreaseRebirth's speed test passes and Rebirth answers with
  // the maximum message instead of the one about speed.
  return IsAtMaximum() ? 0 : upgradeDataSO->GetCostFixed(UpgradeType::Rebirth, RebirthLevel());
}

bool RebirthUI::RefuseAtMaximum() const {
  if (IsAtMaximum()) widgets::ToastUIScript::ShowToast("Reached max level");
  return IsAtMaximum();
}

void RebirthUI::IncreaseRebirth() {
  if (Cost() > static_cast<float>(SpeedLevel())) return widgets::ToastUIScript::ShowToast("Not enough speed!");
  Rebirth();
}

void RebirthUI::IncreaseRebirthReward() {
  // Tested before the advertisement so that nobody watches one for nothing. Rebirth tests again
  // when the reward arrives.
  if (!RefuseAtMaximum()) ShowADSManager::Instance->ShowReward("Skip Rebirth", {this, &RebirthUI::Rebirth});
}

void RebirthUI::Rebirth() {
  if (RefuseAtMaximum()) return;
  SaveDataManager::Global->UpgradeRebirth(RebirthLevel() + 1);
  // Reads the level after the upgrade: going from 2 to 3 reports 3.
  MasterTracking::Global().UserRebirth(RebirthLevel());
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::LevelUp);
  // Applies to the advertisement path too, which skips the speed requirement but not the reset.
  SaveDataManager::Global->UpgradeSpeed(upgradeDataSO->GetData(UpgradeType::Speed)->baseLevel);
}

void RebirthUI::Close() {
  ShowKeyedInter(keyShow, "Close rebirth");
  HideScreen();
}

}  // namespace game
