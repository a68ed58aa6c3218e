/*
 * Sets up spawned brainrots and registers them with the list manager. Timed spawns come through
 * SetUpObj and take the definition from the zone's rarity, while SpawnByData brings its own; both
 * finish in Release.
 */
#include "game/spawners/brainrot_zone_spawner.h"

#include <fmt/format.h>

#include "foundation/tools/game_logger.h"
#include "game/brainrots/brainrot_list_manager.h"

namespace game {

using foundation::GameLogger;

void BrainrotZoneSpawner::SetUpObj(engine::SceneObject& object) {
  RandomSpawner::SetUpObj(object);
  brainrotControl = object.Get<BrainrotControl>();
  if (!brainrotControl) return GameLogger::LogWarning("brainrotControl is null");

  const catalog::BrainrotSO* definition = listDataSO->GetBrainrotByRarity(brainrotRarity);
  if (!definition || !definition->prefab) {
    return GameLogger::LogWarning(
        fmt::format("Brainrot with rarity {} or prefab is null", catalog::NameOf(brainrotRarity)));
  }
  Release(*definition);
}

void BrainrotZoneSpawner::SpawnByData(const catalog::BrainrotSO* data) {
  if (!data || !data->prefab) return GameLogger::LogWarning("Brainrot data or prefab is null");
  // Bypasses Spawn, which would call this class's SetUpObj and pick a definition by rarity. The
  // object still counts as alive, so it takes up room for later timed spawns.
  engine::SceneObject* object =
      SpawnCounted({}, nullptr, spawnBoxAreas.empty() ? nullptr : spawnBoxAreas.front().Get());
  if (!object) return;

  RandomSpawner::SetUpObj(*object);
  brainrotControl = object->Get<BrainrotControl>();
  if (!brainrotControl) return GameLogger::LogWarning("BrainrotControl is null");
  Release(*data);
}

void BrainrotZoneSpawner::Release(const catalog::BrainrotSO& definition) {
  // Setup comes first, so the list receives a brainrot that already has its definition.
  brainrotControl->Setup(definition);
  BrainrotListManager::Instance->Register(brainrotControl.Get());
}

}  // namespace game
