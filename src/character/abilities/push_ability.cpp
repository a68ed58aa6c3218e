/*
 * Collects colliders reported by the trigger events, and on the interact input takes the first one
 * whose object can be dragged. A run then has two phases, told apart by `_isMatchingTarget`: the
 * body first glides to the grip, then drives the block and is placed at its grip in each frame.
 * Both phases share `_draggable`, which the readiness check picks and the start hook uses straight
 * away. The hands are held by inverse kinematics throughout, if the object has a scheduler for it.
 */
#include "character/abilities/push_ability.h"

#include "character/frame_share.h"

namespace character {
namespace {

using engine::Vec3;

// Keeps the interact input that ends one push from starting the next at once.
constexpr float kRestSeconds = 0.1f;
constexpr float kArrivalDistance = 0.05f;
constexpr float kStandingSpeed = 0.1f;
constexpr float kDamping = 0.1f;

}  // namespace

void PushAbility::OnCreate() {
  TraversalAbility::OnCreate();
  _ikScheduler = Object().Get<IKScheduler>();
}

bool PushAbility::Rested() const { return !IsAbilityRunning() && SecondsSince(StopTime()) >= kRestSeconds; }

void PushAbility::OnTriggerEnter(engine::Collider& other) {
  if (Rested()) _triggeredObjs.emplace_back(other);
}

// Heard while pushing too: a grip left on the way to another would stay listed, and could be taken from anywhere.
void PushAbility::OnTriggerExit(engine::Collider& other) {
  // Entries whose collider no longer exists are swept out along the way.
  std::erase_if(_triggeredObjs, [&](const auto& listed) { return !listed || listed.Get() == &other; });
}

bool PushAbility::ReadyToRun() {
  if (!_action->interact || !_mover->IsGrounded() || !Rested()) return false;
  for (const engine::Ref<engine::Collider>& collider : _triggeredObjs) {
    // Overwritten for each candidate and null if none fits. The scheduler does not ask the running
    // ability, so the grip in use stays put.
    _draggable = collider ? collider->Object().Get<IDraggable>() : nullptr;
    if (_draggable) return true;
  }
  return false;
}

void PushAbility::OnStartAbility() {
  _draggable->StartDrag();
  _mover->StopMovement();
  _animHorizontalID = horizontalFloatParam;
  _animVerticalID = verticalFloatParam;
  SetAnimationState(pushAnimationBlendState);
  _isMatchingTarget = true;
  // A speed in units a second: a grip 0.6 away with 0.12 s to get there gives 5.
  _step = glm::distance(Object().Position(), _draggable->GetTarget().Position()) / positionSmoothnessTime;
}

void PushAbility::UpdateAbility() {
  HoldWith(engine::IkGoal::LeftHand, _draggable->GetLeftHandTarget());
  HoldWith(engine::IkGoal::RightHand, _draggable->GetRightHandTarget());
  if (_isMatchingTarget) Approach();
  // Tests the flag again instead of using `else`, so the frame of arrival already pushes.
  if (!_isMatchingTarget) Push();
}

void PushAbility::OnStopAbility() {
  _draggable->StopDrag();
  _isMatchingTarget = false;
  if (!_ikScheduler) return;
  _ikScheduler->StopIK(engine::IkGoal::LeftHand);
  _ikScheduler->StopIK(engine::IkGoal::RightHand);
}

engine::Pose PushAbility::Stance() const {
  const engine::SceneObject& target = _draggable->GetTarget();
  return {AtHeight(target.Position(), Object().Position().y), target.Rotation()};
}

void PushAbility::HoldWith(engine::IkGoal hand, const engine::SceneObject* target) {
  if (_ikScheduler && target) _ikScheduler->ApplyIK({target->Position(), target->Rotation(), hand, 1, 1});
}

void PushAbility::Approach() {
  const engine::Pose stance = Stance();
  const Vec3 position = engine::MoveTowards(Object().Position(), stance.position, _step * engine::Time().delta);
  // The same figure turns the body that share of the way to the grip in each frame at 60 frames a second.
  const float turn = ShareOfFrame(positionSmoothnessTime, engine::Time().delta);
  PlaceBody({position, engine::Nlerp(Object().Rotation(), stance.rotation, turn)});
  _isMatchingTarget = glm::distance(position, stance.position) >= kArrivalDistance;
  _lastPosition = position;
}

void PushAbility::Push() {
  // A stop is refused in the first 0.1 s, so the input that took the grip does not let go of it as
  // well.
  if (_action->interact) StopAbility();
  PlaceBody(Stance());
  const Vec3 input{_action->move.x, 0, _action->move.y};
  // The stick is read relative to the camera, and its length is dropped: half a tilt pushes at
  // full `speed`.
  const Vec3 direction = engine::Normalized(engine::YawRotation(_camera.Yaw()) * input);
  _draggable->Move(direction * speed);
  AnimatePush(direction);
}

void PushAbility::AnimatePush(Vec3 direction) {
  const float seconds = engine::Time().delta;
  const float measured = seconds > 0 ? glm::distance(Object().Position(), _lastPosition) / seconds : 0;
  _lastPosition = Object().Position();
  // The animation keeps pace with the distance really covered: 1.5 units a second at a `speed` of
  // 2 plays at 0.75. A block that hardly moves gets 1, so the pose does not freeze.
  _animator->DampFloat(_animMotionSpeedID, measured > kStandingSpeed ? measured / speed : 1, kDamping);
  // The direction is split along the body's own axes, so a push straight to its right tends to 1
  // here and 0 below.
  _animator->DampFloat(_animHorizontalID, glm::dot(direction, Object().Right()), kDamping);
  _animator->DampFloat(_animVerticalID, glm::dot(direction, Object().Forward()), kDamping);
}

}  // namespace character
