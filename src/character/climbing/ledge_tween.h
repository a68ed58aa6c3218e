#pragma once

#include "character/climbing/ledge_pin.h"
#include "engine/core/curve.h"

namespace character {

/// Carries a climber to a pose on a ledge, which may be moving: straight there, or in a bow when it has far to turn.
class LedgeTween {
 public:
  void Start(const engine::Pose& from, const engine::Pose& to, float duration, engine::Curve curve,
             engine::Ref<engine::Collider> ledge);
  void Cancel() { _isDoingTween = false; }
  bool Running() const { return _isDoingTween; }
  const LedgePin& Target() const { return _tweenTarget; }

  /// The pose for this frame. The last one is the target's, and ends the tween.
  engine::Pose Advance();

 private:
  LedgePin _tweenTarget{"Climb Tween Target"};
  bool _isDoingTween = false;
  float _currentTweenWeight = 0;
  float _tweenDuration = 0;
  double _tweenStartTime = 0;
  float _tweenStep = 0;
  engine::Vec3 _tweenStartPosition = engine::kZero;
  engine::Quat _tweenStartRotation = engine::kNoRotation;
  engine::Vec3 _tweenBezierPoint = engine::kZero;
  engine::Curve _targetCurve;
};

}  // namespace character
