#pragma once

#include <array>

#include "game/bases/warehouse_control.h"
#include "game/player/interactable_base.h"

namespace game {

/// Sells the player one more slot at a time.
class UpgradeBaseControl : public engine::Component {
 public:
  static constexpr int kSlotsForSale = foundation::WarehouseData::kMostSlots - foundation::WarehouseData::kFirstSlots;

  engine::Ref<WarehouseControl> warehouseControl;
  engine::Ref<engine::Text> priceTxt, slotTxt;
  std::array<int64_t, kSlotsForSale> upgradePrices{};  ///< By the number of slots bought so far.

  void UpgradeBase();
  void UpdateInfo();

 protected:
  void OnEnable() override { UpdateInfo(); }

 private:
  int SlotsBought() const;
};

class UpgradeBaseInteract : public InteractableBase {
 public:
  engine::Ref<UpgradeBaseControl> upgrade;

  InteractUIType GetTypeInteract() const override { return InteractUIType::Buy; }
  std::string_view GetPrompt() override { return "Press [E] to Upgrade"; }
  void Interact(engine::SceneObject& /*interactor*/) override { upgrade->UpgradeBase(); }
};

/// Opens the rebirth panel.
class UpgradeRebirthInteract : public InteractableBase {
 public:
  InteractUIType GetTypeInteract() const override { return InteractUIType::Rebirth; }
  std::string_view GetPrompt() override { return "Press [E] to Rebirth"; }
  void Interact(engine::SceneObject& interactor) override;
};

/// Reports the player's visits to a base that is not its own.
class BaseTracking : public engine::Component {
 public:
  engine::Ref<WarehouseControl> control;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
