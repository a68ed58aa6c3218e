/*
 * Keeps a brainrot on offer and replaces it every timeToReset seconds. SpawnLoop alternates
 * SpawnBrainrot and DespawnBrainrot, which share brainrotControl as the mark of what is on offer.
 * Once RemoveBrainrot has cleared it, the next despawn has nothing to recycle, so a brainrot that
 * was taken is left alone.
 */
#include "game/brainrots/brainrot_reward.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/pools/object_pool_extensions.h"
#include "foundation/tools/game_logger.h"
#include "game/brainrots/brainrot_control.h"

namespace game {

using catalog::BrainrotRarity;
using foundation::GameLogger;

engine::Routine BrainrotReward::SpawnLoop() {
  while (true) {
    SpawnBrainrot();
    co_await engine::Seconds{timeToReset};
    DespawnBrainrot();
  }
}

void BrainrotReward::SpawnBrainrot() {
  if (brainrotControl) return;
  const BrainrotRarity rarity = GetRandomRarity();
  const catalog::BrainrotSO* definition = listDataSO->GetBrainrotByRarity(rarity);
  if (!definition)
    return GameLogger::LogError(fmt::format("No Brainrot found for rarity {0}", catalog::NameOf(rarity)));

  brainrotControl = SpawnBrainrotObject(brainrotPrefab, *definition, Object().WorldPose());
  brainrotControl->SetState(BrainrotState::Reward);
  brainrotControl->SetBrainrotReward(this);
}

void BrainrotReward::DespawnBrainrot() {
  if (brainrotControl) foundation::ObjectPoolExtensions::Recycle(*brainrotControl);
  RemoveBrainrot();
}

BrainrotRarity BrainrotReward::GetRandomRarity() const {
  int total = 0;
  for (const BrainrotRarityWeight& entry : rarityWeights) total += entry.weight;
  if (total <= 0) {
    GameLogger::LogError("Total rarity weight <= 0");
    return rarityWeights.empty() ? BrainrotRarity::Common : rarityWeights.front().rarity;
  }

  int draw = engine::Random().Int(0, total);
  // With weights 70, 20 and 10 and a draw of 75, 75 - 70 leaves 5 and 5 - 20 gives -15, so the
  // second entry is chosen. A weight of zero cannot turn the draw negative.
  for (const BrainrotRarityWeight& entry : rarityWeights) {
    draw -= entry.weight;
    if (draw < 0) return entry.rarity;
  }
  return rarityWeights.back().rarity;
}

}  // namespace game
