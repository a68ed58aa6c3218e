#pragma once

#include "character/abilities/traversal_ability.h"
#include "engine/core/curve.h"

namespace character {

/// Swings over a low, thin obstacle that the character moves against.
class Vault : public TraversalAbility {
 public:
  engine::LayerMask vaultMask;
  float capsuleCastRadius = 0.2f;
  float capsuleCastDistance = 1.2f;  ///< The obstacle's far face must be nearer than this.
  float maxVaultHeight = 1.5f;
  float distanceAfterVault = 0.5f;
  std::string vaultAnimationState = "Vault";
  float vaultDuration = 0.4f;  ///< Seconds, for a landing one unit away; a farther one is reached sooner.
  engine::Curve movementCurve = engine::Curve::Linear();

  bool ReadyToRun() override { return IsSteering(_action->move) && FoundVault(); }
  void UpdateAbility() override;
  /// The point at `t` on the curve that the swing follows, from `start` to `end` bowing towards `bezier`.
  static engine::Vec3 BezierLerp(engine::Vec3 start, engine::Vec3 end, engine::Vec3 bezier, float t) {
    return QuadraticBezier(start, end, bezier, t);
  }

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  bool FoundVault();
  std::optional<engine::Vec3> FindLanding(engine::Vec3 beyond) const;

  float _currentTweenWeight = 0;
  float _tweenStep = 0;
  engine::Vec3 _tweenStartPosition = engine::kZero;
  engine::Quat _tweenStartRotation = engine::kNoRotation;
  engine::Vec3 _tweenBezierPoint = engine::kZero;
  engine::Vec3 _targetPosition = engine::kZero;
  engine::Quat _targetRotation = engine::kNoRotation;
};

}  // namespace character
