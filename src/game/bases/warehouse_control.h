#pragma once

#include "catalog/list_data_so.h"
#include "engine/graphics/world_sign.h"
#include "foundation/save/warehouse_data.h"
#include "game/bases/warehouse_slot.h"

namespace game {

class GameControl;
class PlayerControl;

/// One base. At its start it builds itself as the player's, as a bot's, or stays empty.
class WarehouseControl : public engine::Component {
 public:
  int indexWarehouse = 0;
  std::vector<engine::Ref<WarehouseSlot>> slots;  ///< In the order of the record.
  engine::Ref<engine::SceneObject> floor2, floor3;
  engine::Ref<engine::SceneObject> spawnPos;

  // Only at the player's base.
  engine::Ref<engine::SceneObject> iconBase;       ///< Marks the base from afar.
  engine::Ref<engine::SceneObject> rebirthCanvas;  ///< Optional.
  engine::Ref<engine::SceneObject> upgradeBase, rebirthBase;

  // The owner's sign.
  engine::Ref<engine::SceneObject> avaTag;
  engine::Ref<engine::WorldPicture> avatarImg;
  engine::Ref<engine::Text> nameTag;

  engine::Prefab player, botPrefab, brainrotPrefab;
  const catalog::ListDataSO* listDataSo = nullptr;
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;

  int IDwarehouse() const { return indexWarehouse; }
  bool IsPlayerBase() const;
  engine::Vec3 SpawnPosition() const { return spawnPos->Position(); }
  const std::vector<engine::Ref<WarehouseSlot>>& Slots() const { return slots; }
  /// For the player's base this is the saved record itself.
  foundation::WarehouseData& BaseData() const { return *warehouseData; }

  void SetupBaseForPlayer();
  void SetupBaseForBot();
  void SetupInfo(const engine::Picture& icon, std::string_view name);
  /// Adds one slot.
  void UpgradeBase();

  // These three only change the record; the slot calls them.
  void AddBrainrot(const BrainrotControl& brainrot, WarehouseSlot& slot);
  void SellBrainrotAt(WarehouseSlot& slot) { RemoveBrainrotAt(slot); }
  void RemoveBrainrotAt(WarehouseSlot& slot);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  int IndexOf(WarehouseSlot& slot) const;
  /// Shows the floors, the pad and the slots that the record has, with what it holds in them.
  void ShowRecord();
  void Restore(WarehouseSlot& slot, std::string_view id);

  foundation::WarehouseData unsaved_;
  foundation::WarehouseData* warehouseData = &unsaved_;
  engine::Ref<GameControl> gameControl;
  engine::Ref<PlayerControl> playerControl;
};

}  // namespace game
