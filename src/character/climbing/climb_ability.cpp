/*
 * Runs one climb: the catch, the hang frame by frame, and the way out. An update refreshes the IK
 * and advances a running tween, then either waits for a last animation or lets the ledge carry the
 * body, hands the input to the current state as events, and looks for the ledge again. States
 * answer through calls such as TweenToPose and FinishAfterAnimation, which decide the branch that
 * the next update takes. What they know of the hang is the copy in `_context`, renewed at the
 * start and at the end of a full update.
 */
#include "character/climbing/climb_ability.h"

#include "character/ik/climb_ik.h"
#include "engine/core/damping.h"

namespace character {
namespace {

using engine::Vec3;

constexpr engine::AnimationId kHorizontalParameter = "Horizontal";
constexpr engine::AnimationId kVerticalParameter = "Vertical";
constexpr float kInputDamping = 0.1f;
constexpr float kHangSmoothing = 0.12f;

constexpr float kLongestRide = 0.25f;  ///< A ledge that moves farther in one frame has jumped.
constexpr float kGraceWithoutLedge = 0.1f;
/// The hold check misses one frame after a drop to a lower ledge or round an inner corner.
constexpr int kFramesToLetGo = 2;
// Measured on a unit direction: 0.5 is passed when the stick points within 60 degrees of straight
// ahead.
constexpr float kClimbInput = 0.5f;
constexpr float kCornerInput = 0.2f;
constexpr float kDropSpeed = 3;

// The part of a climb's animation during which the foot is steered onto the top.
constexpr float kMatchStart = 0.4f;
constexpr float kMatchEnd = 0.9f;

constexpr float kShimmyOpenRatio = 0.95f;  ///< Of `sideCastRange`: with more ledge left, a side is open again.
constexpr float kSameFace = 0.7f;

}  // namespace

void ClimbAbility::OnCreate() {
  TraversalAbility::OnCreate();
  _climbIK = Object().Get<ClimbIK>();
}

void ClimbAbility::OnStartAbility() {
  // ReadyToRun has stored the ledge through HasLedge. The states reach the animator through this
  // copy, so it is filled before SetState.
  UpdateContextVars();
  _mover->StopMovement();
  _mover->DisableGravity();
  _climbIK->RunIK();
  _climbIK->UpdateIKReferences(climbMask, footMask, _currentHorizontalHit);
  SetHangWeight(HasWall() ? 0 : 1);
  _updateTransform = true;
  _waitingAnimation = false;
  // OnStopAbility searches this name, so a leftover from the last climb would push the body down
  // after a mere loss of hold.
  _animationStateToWait.clear();
  _matchTarget = false;
  _timeWithoutLedge = 0;
  _framesWithoutLedge = 0;

  _context.SetState(_context.Idle);
  TweenToPose(GetCharacterPositionOnLedge(), GetCharacterRotationOnLedge(), startClimbMatchTime, _currentCollider);
  SetAnimationState("Climb.Start Climb");
}

void ClimbAbility::UpdateAbility() {
  _climbIK->UpdateIKReferences(climbMask, footMask, _currentHorizontalHit);
  const float hangsFree = HasWall() ? 0 : 1;
  SetHangWeight(engine::SmoothDamp(_hangWeight, hangsFree, _hangvel, kHangSmoothing, engine::Time().delta));
  // Goes first because a last animation may run alongside a tween. In the frame of arrival the
  // hang below begins at once.
  if (_tween.Running()) AdvanceTween();
  if (_waitingAnimation) return AwaitEnding();
  if (_tween.Running()) return;

  FollowMovingLedge();
  ProccessInput();
  HasCurrentLedge() ? Hang() : LoseHold();
  // Comes last, so the events raised above still saw the input and hits of an earlier update.
  UpdateContextVars();
}

void ClimbAbility::OnStopAbility() {
  _climbIK->StopIK();
  _tween.Cancel();
  ReleaseBody();
  // The default `dropToFall` has the word in its name. A hop to a lower ledge is not waited for,
  // so it does not count.
  if (_animationStateToWait.find("Drop") != std::string::npos) _mover->SetVelocity(engine::kDown * kDropSpeed);
}

void ClimbAbility::Raise(void (ClimbStateBase::*event)(ClimbStateContext&)) {
  if (ClimbStateBase* state = _context.CurrentClimbState) (state->*event)(_context);
}

void ClimbAbility::CornerOut(CornerSide side) {
  _context.CornerOut.cornerSide = side;
  Raise(&ClimbStateBase::CornerOut);
}

void ClimbAbility::UpdateContextVars() {
  _context.climb = this;
  _context.ik = _climbIK;
  _context.animator = _animator;
  _context.grabReference = grabReference;
  _context.transform = Object();
  _context.currentCollider = _currentCollider;
  _context.horizontalHit = _currentHorizontalHit;
  _context.topHit = _currentTopHit;
  _context.input = _localCoordMove;
}

void ClimbAbility::SetHangWeight(float weight) {
  _hangWeight = weight;
  _animator->SetFloat(kHangWeightParameter, weight);
}

void ClimbAbility::TweenToPose(Vec3 targetPosition, engine::Quat targetRotation, float duration,
                               const engine::Curve& curve, engine::Ref<engine::Collider> targetLedge) {
  _tween.Start(Object().WorldPose(), {targetPosition, targetRotation}, duration, curve, targetLedge);
  _mover->StopRootMotion();
}

void ClimbAbility::TweenToPose(Vec3 targetPosition, engine::Quat targetRotation, float duration,
                               engine::Ref<engine::Collider> targetLedge) {
  TweenToPose(targetPosition, targetRotation, duration, defaultMatchingCurve, targetLedge);
}

void ClimbAbility::AdvanceTween() {
  const engine::Pose pose = _tween.Advance();
  if (_tween.Target().Pose().position != engine::kZero) _mover->SetPosition(pose.position);
  Object().SetRotation(pose.rotation);
  if (_tween.Running()) return;

  // Pin and last point start out equal, so the body is not moved by a false ride after it arrives.
  _targetClimbCharPos.Place(pose, _tween.Target().Carrier());
  _lastHitPoint = pose.position;
  // The edge and the input are still those of the place that the body came from.
  _climbTargetHit.Detach();
  ProccesMovement();
}

void ClimbAbility::FinishAfterAnimation(const std::string& animationState, Vec3 targetMatchPosition,
                                        engine::Quat targetMatchRotation, float targetNormalizedTime) {
  // Has to come first, since the shorter form clears `_matchTarget`.
  FinishAfterAnimation(animationState, targetNormalizedTime);
  _matchTarget = true;
  _matchTargetPosition = targetMatchPosition;
  _matchTargetRotation = targetMatchRotation;
}

void ClimbAbility::FinishAfterAnimation(const std::string& animationState, float targetNormalizedTime) {
  _waitingAnimation = true;
  _animationStateToWait = animationState;
  _targetNormalizedTime = targetNormalizedTime;
  _matchTarget = false;
  _capsule->DisableCollision();
}

void ClimbAbility::AwaitEnding() {
  const engine::StateProgress playing = _animator->CurrentState();
  // The animation being left may already be past the target time, and its progress must not end
  // the climb. Until the named one plays, the wait goes on.
  if (_animator->InTransition() || !playing.Is(_animationStateToWait)) return;

  if (_matchTarget && !_animator->IsMatchingTarget()) {
    _capsule->DisableCollision();
    _animator->MatchTarget({.target = {_matchTargetPosition, _matchTargetRotation},
                            .part = engine::IkGoal::RightFoot,
                            .start = kMatchStart,
                            .end = kMatchEnd});
    _matchTarget = false;
  }
  if (playing.normalizedTime >= _targetNormalizedTime) StopAbility();
}

void ClimbAbility::SetVelocity(Vec3 velocity, bool gravity) {
  _capsule->EnableCollision();
  _mover->StopRootMotion();
  _mover->SetVelocity(velocity);
  if (gravity) _mover->EnableGravity();
}

void ClimbAbility::BlockCurrentLedge() {
  _ledgeBlocked = _lastHeldCollider;
  _timeBlockStarted = engine::Time().now;
}

void ClimbAbility::ResetClimbVars() {
  _currentCollider = nullptr;
  _currentHorizontalHit = {};
  _currentTopHit = {};
}

void ClimbAbility::EnableTransformUpdate() {
  SetHangWeight(0);
  _updateTransform = true;
}

void ClimbAbility::FollowMovingLedge() {
  // How far the pin has moved since Hang or the end of a tween noted it. A ride of 0.1 is
  // followed; one of 0.3 leaves the body where it is.
  const Vec3 ride = _targetClimbCharPos.Pose().position - _lastHitPoint;
  if (_updateTransform && glm::length(ride) < kLongestRide) _mover->SetPosition(Object().Position() + ride);
}

void ClimbAbility::ProccessInput() {
  if (engine::Approximately(_localCoordMove.x, 0) || _localCoordMove.y > kClimbInput) ClimbUp();
  if (_action->drop) Drop();
}

void ClimbAbility::ProccesMovement() {
  const Vec3 direction = engine::Normalized(_mainCamera.ToWorld(_action->move));
  // Splits the input along the character's own axes. If the camera looks the same way, a stick of
  // (1, 1) gives about (0.71, 0.71); if it looks the opposite way, a stick to the right gives (-1,
  // 0).
  _localCoordMove = {glm::dot(direction, Object().Right()), glm::dot(direction, Object().Forward())};
}

void ClimbAbility::Hang() {
  // ProccessInput may have started a tween in this very frame, and placing the body on the old
  // ledge would work against it.
  if (!_tween.Running() && _updateTransform) PlaceBody({GetCharacterPositionOnLedge(), GetCharacterRotationOnLedge()});
  CheckLedgeSide();
  ProccesMovement();
  _mover->ApplyRootMotion(engine::kOne);
  Idle();
  AnimateShimmy();
  Raise(&ClimbStateBase::CornerIn);
  _lastHitPoint = _targetClimbCharPos.Pose().position;
  _timeWithoutLedge = 0;
  _framesWithoutLedge = 0;
}

void ClimbAbility::LoseHold() {
  if (_updateTransform) {
    _timeWithoutLedge += engine::Time().delta;
    ++_framesWithoutLedge;
  }
  _climbTargetHit.Detach();
  // With frames of 0.04 s the misses add up to 0.08 and then 0.12, so the third lets go. After one
  // frame of 0.5 s the time is up but the count is 1, so it takes a second miss.
  if (_timeWithoutLedge <= kGraceWithoutLedge || _framesWithoutLedge < kFramesToLetGo) return;
  BlockCurrentLedge();
  StopAbility();
}

void ClimbAbility::CheckLedgeSide() {
  CastShimmy(_leftDistanceToShimmy, -1);
  CastShimmy(_rightDistanceToShimmy, 1);
}

void ClimbAbility::CastShimmy(float& shimmyDistance, float direction) {
  Probe probe = LedgeProbe();
  probe.color = debugColor;
  // At 0.7 the normals may differ by about 45 degrees, so the next face of the same box, at 90,
  // counts as the ledge's end.
  const auto isHeldFace = [&](const engine::Hit& hit) {
    return hit.collider == _currentCollider && glm::dot(hit.normal, _currentHorizontalHit.normal) >= kSameFace;
  };

  shimmyDistance = sideCastRange;
  // From the outside in, so the miss nearest to the hands is the one that stays. With a range of
  // 0.5 and 10 samples, misses at 0.3 and 0.45 give 0.3.
  for (int sample = sideCastIterations; sample > 0; --sample) {
    const float offset = sideCastRange * sample / sideCastIterations;
    const Vec3 centre = grabReference->Position() + Object().Right() * direction * offset;
    const auto capsule = CapsuleAround(centre, sideCastHeight, sideCastRadius);
    if (std::ranges::none_of(probe.CastAll(capsule, Object().Forward(), capsuleCastDistance), isHeldFace)) {
      shimmyDistance = offset;
    }
  }

  const bool ends = shimmyDistance <= sideCastRange * _shimmyMinRatio;
  if (ends && _localCoordMove.x * direction >= kCornerInput)
    CornerOut(direction > 0 ? CornerSide::Right : CornerSide::Left);
}

bool ClimbAbility::StopsShimmy(float shimmyDistance, bool stopped) const {
  // With a range of 0.5 and the default ratio, a side stops below 0.25 and opens again from 0.475.
  // In between it keeps its last answer, which prevents flicker.
  if (shimmyDistance >= sideCastRange * kShimmyOpenRatio) return false;
  return stopped || shimmyDistance < sideCastRange * _shimmyMinRatio;
}

void ClimbAbility::AnimateShimmy() {
  bool held = _context.CurrentClimbState != &_context.Idle;
  if (!held) {
    _stopLeftShimmy = StopsShimmy(_leftDistanceToShimmy, _stopLeftShimmy);
    _stopRightShimmy = StopsShimmy(_rightDistanceToShimmy, _stopRightShimmy);
    held = (_stopLeftShimmy && _localCoordMove.x < 0) || (_stopRightShimmy && _localCoordMove.x > 0);
  }
  if (held) {
    // Set rather than damped, since a fading value would let the sideways animation run on past
    // the end.
    _animator->SetFloat(kHorizontalParameter, 0);
  } else {
    _animator->DampFloat(kHorizontalParameter, _localCoordMove.x, kInputDamping);
  }
  _animator->DampFloat(kVerticalParameter, _localCoordMove.y, kInputDamping);
}

}  // namespace character
