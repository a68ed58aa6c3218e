#pragma once

#include "catalog/list_data_so.h"
#include "game/spawners/random_spawner.h"

namespace game {

class BrainrotControl;

/// Puts brainrots of one rarity on the ground of its zone.
class BrainrotZoneSpawner : public RandomSpawner {
 public:
  const catalog::ListDataSO* listDataSO = nullptr;
  catalog::BrainrotRarity brainrotRarity = catalog::BrainrotRarity::Common;
  engine::Ref<BrainrotControl> brainrotControl;  ///< The one set up last.

  void SetUpObj(engine::SceneObject& object) override;
  /// Spawns that brainrot at once, whatever its rarity and the cap.
  void SpawnByData(const catalog::BrainrotSO* data);

 private:
  void Release(const catalog::BrainrotSO& definition);
};

}  // namespace game
