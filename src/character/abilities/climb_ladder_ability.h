#pragma once

#include "character/abilities/ladder.h"
#include "character/abilities/traversal_ability.h"

namespace character {

/// Catches a ladder from the air and climbs it with the stick's forward axis.
class ClimbLadderAbility : public TraversalAbility {
 public:
  engine::LayerMask ladderMask;
  engine::Ref<engine::SceneObject> grabReference;
  float overlapRange = 1;
  std::string climbLadderAnimState = "Ladder";
  std::string climbUpAnimState = "Climb.Climb up";
  std::string ladderAnimFloat = "Vertical";
  float climbSpeed = 1.2f;
  float charOffset = 0.3f;       ///< From the ladder's line.
  float smoothnessTime = 0.12f;  ///< Seconds to get onto the ladder.

  bool ReadyToRun() override { return !_mover->IsGrounded() && FoundLadder(); }
  void UpdateAbility() override;
  /// The current ladder cannot be caught for two seconds.
  void BlockLadder();

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override { ReleaseBody(); }

 private:
  bool FoundLadder();
  bool CanGrab(const Ladder& ladder) const;
  /// The range of heights that the feet may have.
  float Lowest(const Ladder& ladder) const { return ladder.BottomLimit().Position().y; }
  float Highest(const Ladder& ladder) const { return ladder.TopLimit().Position().y - _capsule->GetCapsuleHeight(); }
  void UpdateLimits();
  void Climb();
  void ClimbOut();

  engine::Ref<Ladder> _currentLadder;
  engine::Ref<Ladder> _blockedLadder;
  double _blockedTime = 0;
  bool _stopDown = false;
  bool _stopUp = false;
  bool _climbingUp = false;

  // The slide onto the ladder.
  engine::Vec3 _startPosition = engine::kZero;
  engine::Vec3 _targetPosition = engine::kZero;
  engine::Quat _startRotation = engine::kNoRotation;
  engine::Quat _targetRotation = engine::kNoRotation;
  float _step = 0;
  float _weight = 0;
};

}  // namespace character
