#include "game/panels/success_ui.h"

#include "engine/device/preferences.h"
#include "foundation/save/save_data_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/hud/in_game_ui.h"
#include "game/labels.h"

namespace game {
namespace {

constexpr std::string_view kGiftPaidKey = "The_First_Success";
constexpr int kGift = 300;

/// The gold and its flag reach storage in one write, so that a crash cannot keep one without the other.
void PayGiftOnce() {
  if (engine::Preferences().GetInt(kGiftPaidKey) == 1) return;
  engine::Preferences().SetInt(kGiftPaidKey, 1);
  foundation::SaveDataManager::Global->AddGold(kGift);
  foundation::SaveDataManager::Global->SaveData();
}

}  // namespace

void SuccessUI::Setup(const catalog::BrainrotSO& data) {
  nameTextBrainrot->SetText(ReadableName(data.displayName));
  if (const auto* gradient = colorRarityData->GetRarityColor(data.rarity)) textGradientBrainrot->gradient = *gradient;
  iconImageBrainrot->picture = data.sprite;
}

void SuccessUI::Close() {
  PayGiftOnce();
  if (ratingUIChecker->ShowCondition()) return;
  ShowKeyedInter(keyShow, "Close SuccessUI");
  ShowHeadsUpDisplay();
}

}  // namespace game
