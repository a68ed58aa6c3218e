#include "game/spawners/varorad_spawner.h"

#include "foundation/pools/object_pool_extensions.h"
#include "foundation/save/save_data_manager.h"
#include "game/spawners/wave.h"

namespace game {

void VaroradSpawner::SetUpObj(engine::SceneObject& object) {
  tsunamis.emplace_back(object);
  RandomSpawner::SetUpObj(object);
  if (auto* mover = object.Get<AutoForwardMove>()) mover->TargetSetup(endTarget);
}

engine::Prefab VaroradSpawner::GetRandomPoolTagByWeight() const {
  if (!poolTags.empty() && !foundation::SaveDataManager::Global->IsCompleteTutorial())
    return poolTags.front().poolObject;
  return RandomSpawner::GetRandomPoolTagByWeight();
}

void EndPoint::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& wave = other.Object();
  if (!targetLayer.Contains(wave.layer)) return;
  auto& waves = VaroradSpawner::Global->tsunamis;
  if (const auto listed = std::ranges::find(waves, engine::Ref<engine::SceneObject>(wave)); listed != waves.end()) {
    waves.erase(listed);
  }
  // A wave's mover recycles it as it is switched off. Recycling it here too would hand the pool a copy that it has
  // just taken back, and the pool destroys what it does not hold.
  if (wave.Get<AutoForwardMove>()) {
    wave.SetActive(false);
  } else {
    foundation::ObjectPoolExtensions::Recycle(wave);
  }
}

}  // namespace game
