#pragma once

#include <functional>

#include "catalog/color_rarity_data.h"
#include "game/hud/readouts.h"

namespace game {

/// What stays on screen whichever panel is open: the zone's name, a countdown and the info block.
class SubUI : public engine::Component {
 public:
  static inline engine::Ref<SubUI> Instance;

  engine::Ref<engine::Text> nameZoneText;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<game::ShowInforData> inforData;
  const catalog::ColorRarityData* colorRarityData = nullptr;

  void SetNameTextZone(catalog::BrainrotRarity rarity);
  void CancelNameTextZone() { nameZoneText->SetText(""); }
  void ShowInforData(bool visible) { inforData->Object().SetActive(visible); }
  void SetCountDownText(std::function<void()> onAction, int seconds);
  void StopCountDown();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TaskHandle cancellationToken;
};

}  // namespace game
