/*
 * Moves a climber to a pinned target over a set time. Start records the starting pose and the bend
 * of the path, and Advance, called once a frame, reads the target afresh so that a moving ledge is
 * still met.
 */
#include "character/climbing/ledge_tween.h"

#include "character/pose_blend.h"

namespace character {
namespace {

constexpr float kGraceSeconds = 0.1f;
constexpr float kSlightTurn = 0.85f;  ///< The dot product of two rotations that are about 64 degrees apart.

}  // namespace

void LedgeTween::Start(const engine::Pose& from, const engine::Pose& to, float duration, engine::Curve curve,
                       engine::Ref<engine::Collider> ledge) {
  _tweenTarget.Place(to, ledge);
  _isDoingTween = true;
  // Without a duration the weight starts at 1, so the first Advance returns the target and ends
  // the tween.
  _currentTweenWeight = duration > 0 ? 0 : 1;
  _tweenDuration = duration;
  _tweenStartTime = engine::Time().now;
  _tweenStep = duration > 0 ? 1 / duration : 0;
  _tweenStartPosition = from.position;
  _tweenStartRotation = from.rotation;
  _targetCurve = std::move(curve);

  // The bend point lies one unit back from the midpoint, against the halfway facing, so the bow
  // swings clear of the wall.
  const engine::Vec3 towardsWall = engine::Nlerp(from.rotation, to.rotation, 0.5f) * engine::kForward;
  _tweenBezierPoint = engine::Lerp(from.position, to.position, 0.5f) - towardsWall;
}

engine::Pose LedgeTween::Advance() {
  const engine::Pose target = _tweenTarget.Pose();
  // The clock ends the tween 0.1 seconds after its duration even if the weight has not reached 1.
  if (SecondsSince(_tweenStartTime) > _tweenDuration + kGraceSeconds || engine::Approximately(_currentTweenWeight, 1)) {
    _isDoingTween = false;
    return target;
  }

  _currentTweenWeight = engine::MoveTowards(_currentTweenWeight, 1, _tweenStep * engine::Time().delta);
  const float eased = _targetCurve.Evaluate(_currentTweenWeight);
  // A rotation and its negated quaternion are the same turn, hence the absolute value.
  const bool straight = std::abs(glm::dot(_tweenStartRotation, target.rotation)) > kSlightTurn;
  return {straight ? engine::Lerp(_tweenStartPosition, target.position, eased)
                   : QuadraticBezier(_tweenStartPosition, target.position, _tweenBezierPoint, eased),
          engine::Nlerp(_tweenStartRotation, target.rotation, eased)};
}

}  // namespace character
