#pragma once

#include <functional>

#include "game/player/interfaces.h"

namespace game {

/// Base of everything that the player can act on: it is in range while its trigger volume holds the player.
class InteractableBase : public engine::Component, public IInteractable {
 public:
  std::string prompt = "Press [E] to interact";
  int priority = 0;
  std::function<void()> onDestroy;

  std::string_view GetPrompt() override { return prompt; }
  InteractUIType GetTypeInteract() const override { return InteractUIType::None; }
  engine::Vec3 GetPosition() const override { return Object().Position(); }
  int GetPriority() const override { return priority; }
  bool CanInteract(const engine::SceneObject& /*interactor*/) const override { return true; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Takes it out of the player's range.
  virtual void Deactivate();

 protected:
  void OnDisable() override { Deactivate(); }
  void OnDestroy() override;

 private:
  engine::Ref<IPlayerInteract> player;
};

}  // namespace game
