#pragma once

#include "character/abilities/traversal_ability.h"
#include "character/camera/view.h"
#include "character/climbing/climb_state_context.h"
#include "character/climbing/ledge_tween.h"

namespace character {

/// A sphere dropped onto the spot where a cast met a wall.
struct TopCast {
  float fromHeight = 0;  ///< In the world.
  float reach = 0;
  float radius = 0;
  float leastNormalY = -1;  ///< Anything steeper is no top.
};

/// Catches a ledge from the air and hangs from it. What the character does there is up to the states of `_context`.
/// It needs a `ClimbIK` on the same object.
class ClimbAbility : public TraversalAbility {
 public:
  engine::LayerMask climbMask;
  engine::LayerMask obstacleMask;  ///< What the hanging body must be clear of.
  std::vector<std::string> ignoreTags;
  engine::Ref<engine::SceneObject> grabReference;  ///< On the character, at the height of its raised hands.
  float globalRadiusDetection = 0.5f;              ///< No ledge is looked for unless one is this near.
  engine::Vec2 offsetOnLedge{0};                   ///< From the ledge's edge to the feet: away from the wall, and up.

  // The casts that find a wall.
  float capsuleCastDistance = 0.75f;
  float capsuleHeight = 1;
  float capsuleRadius = 0.15f;
  int capsuleCastIterations = 10;

  // The casts that find its top.
  float sphereCastMaxHeight = 1;
  float sphereCastDistance = 2;
  float sphereCastRadius = 0.1f;

  // The casts that find where the ledge ends to either side.
  int sideCastIterations = 10;
  float sideCastRange = 0.5f;
  float sideCastRadius = 0.1f;
  float sideCastHeight = 0.5f;
  float _shimmyMinRatio = 0.5f;  ///< Of `sideCastRange`: with less ledge left, a side ends.

  // The cast that finds a wall for the feet.
  engine::LayerMask footMask;
  float footCastRadius = 0.3f;
  float footCapsuleHeight = 1;
  float footCastDistance = 1;

  float startClimbMatchTime = 0.15f;  ///< Seconds from the catch to the hanging pose.
  engine::Curve defaultMatchingCurve = engine::Curve::EaseInOut();
  ClimbStateContext _context;
  engine::Color debugColor{1, 1, 0, 1};

  float CapsuleCastHeight() const { return capsuleHeight; }
  float CapsuleCastRadius() const { return capsuleRadius; }
  float SphereCastHeight() const { return sphereCastMaxHeight; }
  float SphereCastRadius() const { return sphereCastRadius; }
  engine::LayerMask ClimbMask() const { return climbMask; }
  engine::Collider* CurrentCollider() const { return _currentCollider.Get(); }
  const std::vector<std::string>& IgnoreTags() const { return ignoreTags; }
  /// Running, and neither on the way to another place nor playing its last animation.
  bool IsHanging() const { return IsAbilityRunning() && !_tween.Running() && !_waitingAnimation; }

  bool ReadyToRun() override { return !_mover->IsGrounded() && HasLedge(); }
  void UpdateAbility() override;

  // Events for the current state.

  void Idle() { Raise(&ClimbStateBase::Idle); }
  void ClimbUp() { Raise(&ClimbStateBase::ClimbUp); }
  void Jump() { Raise(&ClimbStateBase::Jump); }
  void Drop() { Raise(&ClimbStateBase::Drop); }
  void CornerOut(CornerSide side);

  // For the states.

  /// A target position of exactly zero only turns the body.
  void TweenToPose(engine::Vec3 targetPosition, engine::Quat targetRotation, float duration, const engine::Curve& curve,
                   engine::Ref<engine::Collider> targetLedge);
  void TweenToPose(engine::Vec3 targetPosition, engine::Quat targetRotation, float duration,
                   engine::Ref<engine::Collider> targetLedge);
  /// Switches collisions off, steers the right foot to the target, and stops at that point of the animation.
  void FinishAfterAnimation(const std::string& animationState, engine::Vec3 targetMatchPosition,
                            engine::Quat targetMatchRotation, float targetNormalizedTime);
  void FinishAfterAnimation(const std::string& animationState, float targetNormalizedTime);
  /// Launches the body. Gravity is switched on if asked for, and never off.
  void SetVelocity(engine::Vec3 velocity, bool gravity);
  /// The ledge held last cannot be caught for a second.
  void BlockCurrentLedge();
  /// Forgets the held ledge, so that any ledge in front of the character is taken next.
  void ResetClimbVars();
  /// The body no longer follows the ledge, nor falls for want of one.
  void DisableTransformUpdate() { _updateTransform = false; }
  void EnableTransformUpdate();
  /// Measures the ledge to both sides, which may start a corner.
  void CheckLedgeSide();
  static engine::Vec3 BezierLerp(engine::Vec3 start, engine::Vec3 end, engine::Vec3 bezier, float t) {
    return QuadraticBezier(start, end, bezier, t);
  }

  // The geometry of ledges, in ledge_detection.cpp.

  /// Looks all round for a ledge to catch, and stores it.
  bool HasLedge();
  /// Finds the held ledge again, or any ledge ahead when none is held, and stores it.
  bool HasCurrentLedge();
  bool HasWall() const;
  bool PositionFreeToClimb(const engine::Hit& horHit, const engine::Hit& topHit) const;
  bool PositionFreeToClimb(const ClimbablePoint& point) const;
  engine::Vec3 GetCharacterPositionOnLedge(const engine::Hit& horHit, const engine::Hit& topHit) const;
  engine::Quat GetCharacterRotationOnLedge(const engine::Hit& horHit) const;
  /// The same two for the held ledge.
  engine::Vec3 GetCharacterPositionOnLedge() const;
  engine::Quat GetCharacterRotationOnLedge() const;
  engine::Pose PoseOnLedge(const ClimbablePoint& point) const;
  /// Pairs a wall with the top of the same collider.
  std::optional<ClimbablePoint> FindTop(const engine::Hit& wall, const TopCast& cast) const;
  bool Ignores(const engine::Collider& collider) const;
  Probe LedgeProbe() const { return ProbeOn(climbMask); }

 protected:
  void OnCreate() override;
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  void Raise(void (ClimbStateBase::*event)(ClimbStateContext&));
  void UpdateContextVars();
  void SetHangWeight(float weight);
  void AdvanceTween();
  void AwaitEnding();
  void FollowMovingLedge();
  void ProccessInput();
  void ProccesMovement();
  void Hang();
  void LoseHold();
  /// Measures how much of the ledge is left to the right (`direction` 1) or to the left (-1).
  void CastShimmy(float& shimmyDistance, float direction);
  /// A side that has been stopped opens again only once there is plenty of ledge.
  bool StopsShimmy(float shimmyDistance, bool stopped) const;
  void AnimateShimmy();

  bool MayCatch(const engine::Hit& wall) const;
  std::optional<ClimbablePoint> FindCatch(const engine::Hit& wall) const;
  std::optional<ClimbablePoint> FindHeldTop(const engine::Hit& wall) const;
  std::optional<ClimbablePoint> FindNewHold(const engine::Hit& wall) const;
  void Store(const ClimbablePoint& point);
  void UpdateClimbHit();

  engine::Ref<ClimbIK> _climbIK;
  View _mainCamera;
  engine::Ref<engine::Collider> _currentCollider;
  engine::Ref<engine::Collider> _lastHeldCollider;
  engine::Hit _currentHorizontalHit;
  engine::Hit _currentTopHit;
  LedgePin _targetClimbCharPos{"Climb Char Target"};  ///< Where the body should hang.
  LedgePin _climbTargetHit{"Climb Hit"};              ///< The ledge's edge, facing out of the wall.
  engine::Vec3 _lastHitPoint = engine::kZero;         ///< Where the body should have hung in the last frame.
  float _hangWeight = 0;
  float _hangvel = 0;
  float _timeWithoutLedge = 0;
  int _framesWithoutLedge = 0;  ///< A single miss, however long its frame, never lets go.
  engine::Vec2 _localCoordMove{0};
  bool _updateTransform = true;
  LedgeTween _tween;
  engine::Ref<engine::Collider> _ledgeBlocked;
  double _timeBlockStarted = 0;

  // The last animation of a hang.
  bool _waitingAnimation = false;
  std::string _animationStateToWait;
  float _targetNormalizedTime = 0;
  bool _matchTarget = false;  ///< The foot has yet to be sent to the pose below.
  engine::Vec3 _matchTargetPosition = engine::kZero;
  engine::Quat _matchTargetRotation = engine::kNoRotation;

  // How much of the ledge is left to either side.
  float _leftDistanceToShimmy = 0;
  float _rightDistanceToShimmy = 0;
  bool _stopLeftShimmy = false;
  bool _stopRightShimmy = false;
};

}  // namespace character
