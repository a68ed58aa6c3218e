#pragma once

#include <vector>

#include "engine/graphics/particle_effect.h"
#include "foundation/events/observer.h"
#include "game/player/carrier.h"

namespace game {

class InGameUI;

/// The player's part in the game: what is prompted and acted on, carrying, being hit, dying and coming back.
class PlayerControl : public Carrier, public IPlayerInteract {
 public:
  engine::Ref<engine::SceneObject> carryObj;  ///< Where a carried brainrot sits.
  engine::Ref<engine::ParticleEffect> smokeVFx;
  engine::Ref<engine::ParticleEffect> healingVFx;
  engine::Ref<engine::SceneObject> model;      ///< Hidden from a hit until the revival.
  engine::Ref<engine::Component> playerInput;  ///< Optional. The game is played by touch, so it ends up switched off.

  /// Also puts the player on the base's sign.
  void SetupBase(WarehouseControl& warehouseControl);

  /// Acts on what is prompted.
  void InteractMobile();
  void HandleInput();
  void UpdateInteract(IInteractable& interactable) override { interactablesInRange.emplace_back(interactable); }
  void RemoveInteract(IInteractable& interactable) override;
  void RemoveAllInteract();

  void OnCarry(BrainrotControl& brainrot) override;
  void OnDrop() override;
  void StopCarry() override;
  BrainrotControl* BrInHand() const { return GetBrainrotInHand(); }

  /// Ignored while already hit. `PlayerHit` calls `OnDead` a second later.
  void WaveHit(engine::SceneObject& attacker, engine::Vec3 force) override;
  void OnDead();
  /// At the scene object in `data`, or else at the base.
  void Respawn(const foundation::Observer::Data& data);
  /// Switches the object on for `delay` seconds.
  void SetActiveGameObj(engine::SceneObject& object, float delay);

 protected:
  void OnStart() override;
  void OnFrame() override { HandleInput(); }
  void OnAfterFrame() override;

 private:
  /// The highest priority, then the nearest, then the first to have come into range. Null while hit.
  IInteractable* BestInRange() const;
  void ClosePrompt();

  std::vector<engine::Ref<IInteractable>> interactablesInRange;
  engine::Ref<IInteractable> nearest;
  engine::Ref<InGameUI> inGameUI;
  engine::TaskHandle cancelToken;
};

/// Whether the object is the player, between a hit and the revival.
bool IsHitPlayer(const engine::SceneObject& object);

}  // namespace game
