/*
 * Writes a brainrot's data and time left into its floating texts, with `SetData` for what stays
 * the same through a life and `UpdateTime` for the seconds.
 */
#include "game/brainrots/brainrot_infor_tag.h"

#include <fmt/format.h>

#include "game/labels.h"

namespace game {

void BrainrotInforTag::SetData(const catalog::BrainrotSO& data) {
  ShowRarity(*rarityTxt, data.rarity, *colorRarityData);
  SetName(data.name);
  SetProfit(data.income);
}

void BrainrotInforTag::SetName(std::string name) { nameTxt->SetText(ReadableName(std::move(name))); }
void BrainrotInforTag::SetProfit(int64_t profit) { profitTxt->SetText(fmt::format("$ {}/s", ShortMoney(profit))); }
void BrainrotInforTag::UpdateTime(int timeLeft) { timeText->SetText(fmt::format("{}s", timeLeft)); }

void BrainrotInforTag::ClearTime() {
  timeZone->SetActive(false);
  // Emptied as well, so that no old number shows when the zone is switched on again.
  timeText->SetText("");
}

}  // namespace game
