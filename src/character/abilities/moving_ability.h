#pragma once

#include "character/abstract_ability.h"
#include "character/movers/mover_interfaces.h"

namespace character {

/// An ability that acts through the character's mover. An override of `OnCreate` calls this one first.
class MovingAbility : public AbstractAbility {
 protected:
  void OnCreate() override;

  /// Changes the capsule's height and keeps its radius.
  void SetCapsuleHeight(float height) { _capsule->SetCapsuleSize(height, _capsule->GetCapsuleRadius()); }
  /// Whether a sphere that rises `reach` from the feet meets a ceiling that is more than `clearance` above them.
  bool HasCeiling(float radius, float reach, float clearance, engine::LayerMask obstacles) const;

  engine::Ref<IMover> _mover;
  engine::Ref<ICapsule> _capsule;
};

}  // namespace character
