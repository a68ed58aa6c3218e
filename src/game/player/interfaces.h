#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace game {

class BrainrotControl;

/// The kind of a prompt, which picks its icon and its button.
enum class InteractUIType { None, Catch, Sell, Steal, Place, Reward, Buy, Rebirth };

/// Something that a character can act on.
class IInteractable {
 public:
  virtual ~IInteractable() = default;

  virtual void Interact(engine::SceneObject& interactor) = 0;
  /// Valid until the next call.
  virtual std::string_view GetPrompt() = 0;
  virtual engine::Vec3 GetPosition() const = 0;
  virtual InteractUIType GetTypeInteract() const = 0;
  /// Of those in range, the highest is prompted.
  virtual int GetPriority() const = 0;
  virtual bool CanInteract(const engine::SceneObject& interactor) const = 0;
};

/// Keeps track of the interactables in range.
class IPlayerInteract {
 public:
  virtual ~IPlayerInteract() = default;

  virtual void UpdateInteract(IInteractable& interactable) = 0;
  virtual void RemoveInteract(IInteractable& interactable) = 0;
};

/// A character that can hold one brainrot.
class ICarry {
 public:
  virtual ~ICarry() = default;

  virtual bool GetCarry() const = 0;
  virtual void OnCarry(BrainrotControl& brainrot) = 0;
  virtual void OnDrop() = 0;
  /// Lets go of a brainrot that has already been put somewhere else.
  virtual void StopCarry() = 0;
  virtual BrainrotControl* GetBrainrotInHand() const = 0;
};

/// A character that a wave can hit.
class IHit {
 public:
  virtual ~IHit() = default;

  virtual void WaveHit(engine::SceneObject& attacker, engine::Vec3 force) = 0;
};

}  // namespace game
