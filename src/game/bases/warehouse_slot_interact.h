#pragma once

#include "game/bases/warehouse_slot.h"
#include "game/player/interactable_base.h"

namespace game {

/// The pad on which the player puts a carried brainrot into an empty slot.
class WarehouseSlotInteract : public InteractableBase {
 public:
  engine::Ref<WarehouseSlot> warehouseSlot;

  InteractUIType GetTypeInteract() const override { return InteractUIType::Place; }
  std::string_view GetPrompt() override { return "Press [E] to Place"; }
  bool CanInteract(const engine::SceneObject& interactor) const override;
  void Interact(engine::SceneObject& interactor) override;
};

}  // namespace game
