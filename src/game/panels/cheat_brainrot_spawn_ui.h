#pragma once

#include "catalog/list_data_so.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_drop_down.h"
#include "engine/ui/ui_graphic.h"

namespace game {

class CheatBrainrotSpawnUI;

/// One entry of the debug list of brainrots.
class CheatBrainrotItem : public engine::Component {
 public:
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::Text> nameText;

  void Init(const catalog::BrainrotSO& brainrot, CheatBrainrotSpawnUI& list);
  void OnClick();

 private:
  const catalog::BrainrotSO* data = nullptr;
  engine::Ref<CheatBrainrotSpawnUI> cheatBrainrotSpawnUI;
};

/// Puts any brainrot into the zone that is chosen in a drop-down.
class CheatBrainrotSpawnUI : public engine::Component {
 public:
  const catalog::ListDataSO* listDataSO = nullptr;
  engine::Ref<engine::SceneObject> panelCheatBrainrot;  ///< Closed after a spawn.
  engine::Prefab itemPrefab;
  engine::Ref<engine::SceneObject> contentRoot;
  engine::Ref<engine::UiDropDown> rarityDropdown;

  /// Rebuilds the list.
  void SpawnAllBrainrot();
  void Spawn(const catalog::BrainrotSO* data);

 protected:
  void OnStart() override;

 private:
  catalog::BrainrotRarity selectedRarity = catalog::BrainrotRarity::Common;
};

}  // namespace game
