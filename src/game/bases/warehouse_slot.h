#pragma once

#include "catalog/upgrade_data_so.h"
#include "engine/graphics/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace game {

class BrainrotControl;
class WarehouseControl;

enum class WarehouseSlotState { Empty, Use };

/// One place in a base. Its brainrot earns every second; the money waits here, unsaved, until it is collected.
class WarehouseSlot : public engine::Component {
 public:
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;
  engine::Ref<engine::SceneObject> brPosition;
  engine::Ref<engine::SceneObject> interactable;  ///< The place pad, shown while the slot is empty.
  engine::Ref<engine::Collider> collectCollider;
  engine::Ref<engine::Text> collectTxt;

  void Setup(game::WarehouseControl& base);
  game::WarehouseControl& WarehouseControl() const { return *warehouseControl; }
  engine::SceneObject& BRPosition() const { return *brPosition; }
  BrainrotControl* Brainrot() const { return currentBrainrot.Get(); }
  WarehouseSlotState State() const { return currentState; }
  void SetState(WarehouseSlotState state);

  /// With `isChangeData` it is a new arrival, which is written into the base's record.
  void AddBrainrot(BrainrotControl& brainrot, bool isChangeData);
  void UpdateIncome();
  /// Pays out only at the player's base.
  void CollectMoney();

  /// Both lose the money that is waiting. A sale pays three seconds of the brainrot's plain income.
  void SellBrainrotAt();
  void StealBrainrotAt();

 private:
  void ShowCollectPad(bool shown);
  void SetMoney(int64_t money);
  void Vacate();

  engine::Ref<game::WarehouseControl> warehouseControl;
  WarehouseSlotState currentState = WarehouseSlotState::Empty;
  engine::Ref<BrainrotControl> currentBrainrot;
  engine::TaskHandle updateMoney;
  int64_t currentMoney = 0;
};

}  // namespace game
