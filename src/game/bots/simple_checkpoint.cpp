/*
 * Keeps track of how far out the player and the bots have come. The player's checkpoint is worked
 * out from its position on demand, while a bot's is recorded when it enters a trigger volume and
 * is kept as an index into `checkpoint`. Both ways rely on that list running from the bases
 * outwards.
 */
#include "game/bots/simple_checkpoint.h"

#include "engine/scene/scene.h"
#include "foundation/singletons/singleton.h"
#include "game/tags.h"
#include "game/tracking/master_tracking.h"

namespace game {

void SimpleCheckpoint::OnCreate() { foundation::ClaimSlotForGood(instance, *this); }

SimpleCheckpoint::Point SimpleCheckpoint::GetCpNearstPS() {
  if (!player) player = engine::CurrentScene().FindTagged(character::kPlayerTag);
  if (!player) return nullptr;
  const float reached = std::abs(player->Position().z);
  // Searches from the far end, so the first match is the outermost one passed. With checkpoints at
  // z -10, -20 and -30, a player at z -25 gets the one at -20, and a player at z -5 gets
  // `startPoint`.
  const auto passed = std::find_if(checkpoint.rbegin(), checkpoint.rend(),
                                   [&](const Point& point) { return std::abs(point->Position().z) <= reached; });
  return passed == checkpoint.rend() ? startPoint : *passed;
}

void SimpleCheckpoint::RecordBotCheckpoint(const engine::SceneObject& botId, Point passed) {
  const auto found = std::ranges::find(checkpoint, passed);
  if (!passed || found == checkpoint.end()) return;
  // Dropping the old entry first leaves one per bot, which `GetPreviousCheckpoint` relies on as it
  // takes the first it finds. The entry is the last checkpoint touched, not the farthest.
  ResetBotCheckpoint(botId);
  botCheckpointHistory.push_back({botId.OwnHandle(), static_cast<size_t>(found - checkpoint.begin())});
}

void SimpleCheckpoint::ResetBotCheckpoint(const engine::SceneObject& botId) {
  std::erase_if(botCheckpointHistory, [&](const Passage& passage) { return passage.bot == botId.OwnHandle(); });
}

SimpleCheckpoint::Point SimpleCheckpoint::GetPreviousCheckpoint(const engine::SceneObject& botId) const {
  const auto last = std::ranges::find(botCheckpointHistory, botId.OwnHandle(), &Passage::bot);
  return last == botCheckpointHistory.end() || last->index == 0 ? startPoint : checkpoint[last->index - 1];
}

void CheckPointTracking::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) MasterTracking::Global().Checkpoint(id);
  if (IsBot(other) && SimpleCheckpoint::instance)
    SimpleCheckpoint::instance->RecordBotCheckpoint(other.Object(), Object());
}

}  // namespace game
