#pragma once

#include "catalog/upgrade_data_so.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_slider.h"
#include "widgets/screen_ui.h"

namespace game {

/// Trades the speed levels for a higher income multiplier. An advertisement waives the speed that it takes.
class RebirthUI : public widgets::ScreenUI {
 public:
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;
  engine::Ref<engine::Text> speedCostText;
  engine::Ref<engine::Text> rebirthValueText, rebirthValueNextText, rebirthLevelText, rebirthLevelNextText;
  engine::Ref<engine::UiSlider> speedSlider;  ///< Optional.
  std::string keyShow = "show_ads_dialog";

  void OnShow() override;
  void OnHide() override;
  void UpdateUI();

  void IncreaseRebirth();
  void IncreaseRebirthReward();
  void Close();

 private:
  bool IsAtMaximum() const;
  /// In speed levels; 0 at the maximum.
  float Cost() const;
  /// True, with a toast, at the maximum.
  bool RefuseAtMaximum() const;
  void Rebirth();
};

}  // namespace game
