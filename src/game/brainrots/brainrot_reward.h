#pragma once

#include "catalog/list_data_so.h"

namespace game {

class BrainrotControl;

/// The reward stand: at every reset it offers a new brainrot of a weighted random rarity.
class BrainrotReward : public engine::Component {
 public:
  struct BrainrotRarityWeight {
    catalog::BrainrotRarity rarity = catalog::BrainrotRarity::Common;
    int weight = 0;
  };

  std::vector<BrainrotRarityWeight> rarityWeights;
  engine::Prefab brainrotPrefab;
  const catalog::ListDataSO* listDataSO = nullptr;
  float timeToReset = 300;                       ///< Seconds of game time.
  engine::Ref<BrainrotControl> brainrotControl;  ///< What is on offer.

  /// Does nothing while one is on offer.
  void SpawnBrainrot();
  void DespawnBrainrot();
  /// Forgets a brainrot that has been taken.
  void RemoveBrainrot() { brainrotControl = nullptr; }
  /// Without any weight: an error, and the first entry's rarity, or Common when there is none.
  catalog::BrainrotRarity GetRandomRarity() const;

 protected:
  void OnStart() override { StartRoutine(SpawnLoop()); }

 private:
  engine::Routine SpawnLoop();
};

}  // namespace game
