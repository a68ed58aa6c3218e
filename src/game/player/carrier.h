#pragma once

#include "character/movers/mover_interfaces.h"
#include "engine/animation/animator.h"
#include "game/player/interfaces.h"

namespace game {

class WarehouseControl;

/// What the player and the bots share: a base, a pair of hands, and being hit.
class Carrier : public engine::Component, public ICarry, public IHit {
 public:
  engine::Ref<WarehouseControl> Warehouse;
  bool IsWaveHit = false;  ///< From the hit until the character is back on its feet.

  bool GetCarry() const override { return IsCarry; }
  BrainrotControl* GetBrainrotInHand() const override { return inHand_.Get(); }
  void StopCarry() override;

  character::IMover& Mover() const { return *mover; }
  engine::Animator& Animation() const { return *animator; }

 protected:
  void OnCreate() override;
  /// Raises the arms and puts the brainrot at `hand`.
  void Lift(BrainrotControl& brainrot, engine::SceneObject* hand);

 private:
  engine::Ref<character::IMover> mover;
  engine::Ref<engine::Animator> animator;
  engine::Ref<BrainrotControl> inHand_;
  bool IsCarry = false;
};

}  // namespace game
