#pragma once

#include <vector>

#include "game/brainrots/brainrot_control.h"

namespace game {

class BrainrotZoneSpawner;

/// Lists, by rarity, the brainrots that still lie where a zone spawned them, and knows the zones' spawners.
class BrainrotListManager : public engine::Component {
 public:
  using Brainrots = std::vector<engine::Ref<BrainrotControl>>;
  struct BrainrotRarityList {
    catalog::BrainrotRarity rarity;
    Brainrots list;
  };

  static inline engine::Ref<BrainrotListManager> Instance;

  engine::Ref<BrainrotZoneSpawner> CelesZoneSpawner;
  std::vector<engine::Ref<BrainrotZoneSpawner>> zoneSpawners;

  /// Both ignore null, and a brainrot without a definition.
  void Register(BrainrotControl* brainrot);
  void Unregister(BrainrotControl* brainrot);

  BrainrotRarityList* GetList(catalog::BrainrotRarity rarity);
  Brainrots* GetByRarity(catalog::BrainrotRarity rarity);
  const std::vector<BrainrotRarityList>& GetAllLists() const { return rarityLists; }
  /// Null, with a toast, when the other rarities have spawners and this one has none.
  BrainrotZoneSpawner* GetZoneSpawnerByRarity(catalog::BrainrotRarity rarity) const;

 protected:
  void OnCreate() override;

 private:
  Brainrots* ListOf(const BrainrotControl* brainrot);

  std::vector<BrainrotRarityList> rarityLists;
};

}  // namespace game
