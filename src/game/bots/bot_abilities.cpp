/*
 * Rolls a bot's speed level once at the start, from 50 to 179 inclusive, and asks BotControl when
 * the resulting bonus applies.
 */
#include "game/bots/bot_abilities.h"

#include "engine/core/random.h"
#include "game/bots/bot_control.h"

namespace game {
namespace {

constexpr int kLowestLevel = 50;
constexpr int kHighestLevel = 179;

}  // namespace

void BotUpgrade::OnStart() {
  botControl = Object().Get<BotControl>();
  SpeedValue =
      upgradeDataSO->GetValueFixed(catalog::UpgradeType::Speed, engine::Random().Int(kLowestLevel, kHighestLevel + 1));
}

bool BotUpgrade::Applies() const { return botControl->IsOnErrand(); }

}  // namespace game
