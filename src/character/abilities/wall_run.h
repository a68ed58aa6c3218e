#pragma once

#include "character/abilities/traversal_ability.h"

namespace character {

/// Marks the volume in which a jump turns into a run along a wall.
class WallRunTrigger : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> wallContact;            ///< Where the run starts, facing out of the wall.
  engine::Ref<engine::SceneObject> wallMovementDirection;  ///< Faces along the run.
  bool isRightMove = false;                                ///< The wall is on the runner's right.

  const engine::SceneObject& WallContact() const { return *wallContact; }
  engine::Vec3 WallMoveDirection() const { return wallMovementDirection->Forward(); }
  bool IsRightMove() const { return isRightMove; }
};

/// Runs level along a marked wall for the length of the animation.
class WallRun : public TraversalAbility {
 public:
  engine::LayerMask wallRunMask;
  float wallRunSpeed = 5;
  float smoothnessTime = 0.1f;  ///< Seconds to get onto the wall.
  float offsetFromWall = 0.3f;
  std::string wallRunAnimState = "Wall Run";
  std::string mirrorBoolParameter = "Mirror";

  bool ReadyToRun() override;
  void UpdateAbility() override;

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override { _mover->EnableGravity(); }

 private:
  bool FoundWall();

  engine::Ref<WallRunTrigger> _wall;

  // The slide onto the wall.
  engine::Vec3 _startPos = engine::kZero;
  engine::Vec3 _targetPos = engine::kZero;
  engine::Quat _startRot = engine::kNoRotation;
  engine::Quat _targetRot = engine::kNoRotation;
  float _step = 0;
  float _weight = 0;
};

}  // namespace character
