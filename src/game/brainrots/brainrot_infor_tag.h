#pragma once

#include "catalog/color_rarity_data.h"
#include "catalog/item_so.h"
#include "engine/graphics/text.h"

namespace game {

/// The name, rarity, income and time left that float over a brainrot.
class BrainrotInforTag : public engine::Component {
 public:
  engine::Ref<engine::Text> nameTxt, rarityTxt, profitTxt, timeText;
  engine::Ref<engine::SceneObject> timeZone;  ///< Holds `timeText`.
  const catalog::ColorRarityData* colorRarityData = nullptr;

  void SetData(const catalog::BrainrotSO& data);
  void SetName(std::string name);
  void SetRarity(std::string_view rarity) { rarityTxt->SetText(rarity); }
  void SetProfit(int64_t profit);

  void SetActiveTimeZone() { timeZone->SetActive(true); }
  void UpdateTime(int timeLeft);
  void ClearTime();
};

}  // namespace game
