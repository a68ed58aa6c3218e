#pragma once

#include "character/climbing/climb_ability.h"

namespace character {

/// Lowers a character that walks up to an edge over it, to where its `ClimbAbility` catches that edge.
class DropToClimb : public TraversalAbility {
 public:
  bool holdWalkButtonToDrop = true;
  engine::LayerMask ClimbLayerMask;
  engine::LayerMask ObstacleLayerMask;
  float SphereCastRadius = 0.1f;
  float DistanceOnLedgeToDrop = 0.5f;  ///< How far from the edge the animation starts.
  float positionSmoothTime = 0.1f;     ///< Seconds to get there.
  std::string DropAnimationState = "Climb.Drop to Ledge Bellow";

  bool ReadyToRun() override;
  void UpdateAbility() override;
  /// Looks for an edge where the stick points, with room to hang below it.
  bool CanDrop();

 protected:
  void OnCreate() override;
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  void Slide();

  engine::Ref<ClimbAbility> _climb;
  engine::Hit _hit;

  // The slide to where the animation starts.
  bool _setTransformOnStart = false;  ///< It is under way.
  engine::Vec3 _startPosition = engine::kZero;
  engine::Vec3 _targetPosition = engine::kZero;
  engine::Quat _startRotation = engine::kNoRotation;
  engine::Quat _targetRotation = engine::kNoRotation;
  float _positionStep = 0;
  float _weightPosition = 0;
};

}  // namespace character
