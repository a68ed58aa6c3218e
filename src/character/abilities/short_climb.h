#pragma once

#include "character/abilities/traversal_ability.h"

namespace character {

/// Scrambles from the air onto something that is too low to hang from.
class ShortClimb : public TraversalAbility {
 public:
  engine::LayerMask shortClimbMask;
  float overlapRadius = 0.75f;
  float capsuleCastRadius = 0.2f;
  float capsuleCastHeight = 1;
  float minClimbHeight = 0.5f;  ///< With `maxClimbHeight`, above the feet.
  float maxClimbHeight = 1.5f;
  std::string shortClimbAnimState = "Short Climb";

  bool ReadyToRun() override { return !_mover->IsGrounded() && HasShortClimb(); }
  void UpdateAbility() override;

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  bool HasShortClimb();

  engine::Hit _targetHit;  ///< On the top, with the normal of the face below it.
  bool _hasMatchTarget = false;
};

}  // namespace character
