#pragma once

#include "catalog/color_rarity_data.h"
#include "catalog/item_so.h"
#include "engine/ui/ui_graphic.h"
#include "game/panels/rating_ui.h"
#include "widgets/text/text_gradient_anim.h"

namespace game {

/// Celebrates a brainrot's arrival at home. Its first close ever pays a gift.
class SuccessUI : public widgets::ScreenUI {
 public:
  engine::Ref<engine::UiImage> iconImageBrainrot;
  engine::Ref<engine::Text> nameTextBrainrot;
  engine::Ref<widgets::TextGradientAnim> textGradientBrainrot;
  const catalog::ColorRarityData* colorRarityData = nullptr;
  engine::Ref<RatingUIChecker> ratingUIChecker;
  std::string keyShow = "show_ads_succes";

  void Setup(const catalog::BrainrotSO& data);
  void Close();
};

}  // namespace game
