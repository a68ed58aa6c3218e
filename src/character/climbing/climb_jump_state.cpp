/*
 * Turns a jump from a held ledge into one of three moves, preferring a hop to a ledge that the
 * search found, then a push off the wall backwards, then a leap aside. EnterState makes that
 * choice and stamps the start; the chosen move sets how long it counts as under way. The state
 * events compare the two through JumpYoungerThan, so they cannot interrupt a young jump. Backward
 * jumps go on in the PushOff routine, which waits for the animation and then launches the
 * character.
 */
#include "character/climbing/climb_jump_state.h"

#include "character/climbing/climb_ability.h"
#include "character/ik/climb_ik.h"

namespace character {
namespace {

using engine::Vec3;

constexpr engine::AnimationId kMirrorParameter = "Mirror";
// Input y points towards the wall, so the stick must be pulled almost fully back: -0.9 counts,
// -0.8 does not.
constexpr float kPullingAway = -0.85f;
constexpr float kSidewaysHop = 0.3f;
constexpr float kRestBetweenHops = 0.1f;

constexpr char kLeapState[] = "Climb.Hop Side";
constexpr float kLeapInput = 0.4f;
constexpr float kLeapShare = 0.4f;  ///< Of the leap's animation, after which the character is in free flight.
constexpr engine::Vec2 kLeapVelocity{6, 4};

// Shares of the animation at which the feet leave the wall.
constexpr float kPushOffToLedge = 0.62f;
constexpr float kPushOffFreely = 0.6f;
constexpr float kPushOffPatience = 10;
constexpr float kFreeJumpSeconds = 2;
constexpr float kFreeJumpLift = 3;

// Asked last in EnterState, so it matters only when there is neither a ledge to hop to nor a push
// backwards. A collider without a Ledge refuses the leap.
bool AllowsLeap(const ClimbStateContext& context) {
  const Ledge* ledge = context.currentCollider ? context.currentCollider->Object().Get<Ledge>() : nullptr;
  return ledge && ledge->CanFreelyJump() && std::abs(context.input.x) > kLeapInput;
}

}  // namespace

// False whenever no jump is under way, so a start time left over from an earlier jump has no
// effect.
bool ClimbJumpState::JumpYoungerThan(float seconds) const { return _hasJump && SecondsSince(_startTime) < seconds; }

void ClimbJumpState::Idle(ClimbStateContext& context) {
  if (!JumpYoungerThan(_targetDuration)) context.SetState(context.Idle);
}

void ClimbJumpState::ClimbUp(ClimbStateContext& context) {
  // Measures against the sideways hop whatever the move was: by default a hop up lasts 0.25 s, yet
  // a climb has to wait for 0.5 s unless Idle has taken over by then.
  if (!JumpYoungerThan(horizontalHopDuration)) context.SetState(context.ClimbUp);
}

void ClimbJumpState::Jump(ClimbStateContext& context) {
  // Enters again without SetState, so ExitState does not run between chained hops. After a hop of
  // 0.25 s the next one may start at 0.35 s.
  if (!JumpYoungerThan(_targetDuration + kRestBetweenHops)) EnterState(context);
}

void ClimbJumpState::EnterState(ClimbStateContext& context) {
  _jumpBack = false;
  if (JumpYoungerThan(_targetDuration)) return;

  _jumpBack = context.input.y < kPullingAway && context.FeetBraced();
  const std::optional<ClimbablePoint> target = FoundBestLedge(context);
  _hasJump = target || _jumpBack || AllowsLeap(context);
  // This state is already the current one, so the nested SetState runs its ExitState before
  // idling. Nothing may follow it here.
  if (!_hasJump) return context.SetState(context.Idle);

  _startTime = engine::Time().now;
  if (target) {
    HopTo(context, *target);
  } else if (_jumpBack) {
    JumpBackFreely(context);
  } else {
    LeapAside(context);
  }
}

void ClimbJumpState::ExitState(ClimbStateContext& context) {
  // Without this, JumpYoungerThan could still hold on the next entry and EnterState would return
  // without jumping.
  _hasJump = false;
  _jumpBack = false;
  _availablePoints.clear();
  context.ReturnHandsToLedge();
}

void ClimbJumpState::HopTo(ClimbStateContext& context, const ClimbablePoint& target) {
  // The pose has to be stored first: SetAnimation reads the position to pick a hop and sets the
  // duration that the calls after it use.
  _targetPos = context.climb->GetCharacterPositionOnLedge(target.horizontalHit, target.verticalHit);
  _targetRot = context.climb->GetCharacterRotationOnLedge(target.horizontalHit);
  SetAnimation(context, target);
  context.ReturnHandsDuring(_targetDuration);
  if (_jumpBack) {
    context.climb->DisableTransformUpdate();
    context.climb->StartRoutine(PushOff(&context, kPushOffToLedge, target));
  } else {
    context.climb->TweenToPose(_targetPos, _targetRot, _targetDuration, target.verticalHit.collider);
    context.climb->ResetClimbVars();
  }
}

void ClimbJumpState::SetAnimation(ClimbStateContext& context, const ClimbablePoint& target) {
  const auto play = [&](const std::string& state, float seconds) {
    context.animator->CrossFade(state, kFade);
    _targetDuration = seconds;
  };
  // The cosine between the way to the target and the character's right picks the hop. A target 1
  // to the right and 1 up gives 0.71, a hop right; 0.2 to the right and 1 up gives 0.2, which is
  // within 0.3 and becomes a hop up.
  const Vec3 direction = engine::Normalized(_targetPos - context.transform->Position());
  const float rightwards = glm::dot(direction, context.transform->Right());

  if (_jumpBack) {
    // The duration only bridges the wait for the push-off; FlyTo replaces it with the real flight
    // time.
    play(jumpBackState, kPushOffPatience);
    context.animator->SetBool(kMirrorParameter, rightwards < 0);
  } else if (rightwards > kSidewaysHop) {
    play(hopRightState, horizontalHopDuration);
    SetRightHandIK(context, target);
  } else if (rightwards < -kSidewaysHop) {
    play(hopLeftState, horizontalHopDuration);
    SetLefttHandIK(context, target);
  } else if (direction.y > 0) {
    play(hopUpState, HopUpDuration);
  } else {
    play(hopDropState, HopDropDuration);
    SetLefttHandIK(context, target);
  }
}

// Starts from the point on the ledge's top and moves out along the wall's normal, so the hand aims
// in front of the edge.
Vec3 ClimbJumpState::HandTarget(const ClimbablePoint& target) const {
  return target.verticalHit.point + target.horizontalHit.normal * handZOffset;
}

void ClimbJumpState::SetRightHandIK(ClimbStateContext& context, const ClimbablePoint& target) const {
  context.ik->SetRightHandJumpEffector(HandTarget(target));
}

void ClimbJumpState::SetLefttHandIK(ClimbStateContext& context, const ClimbablePoint& target) const {
  context.ik->SetLeftHandJumpEffector(HandTarget(target));
}

void ClimbJumpState::LeapAside(ClimbStateContext& context) {
  // AllowsLeap has made sure that x is beyond 0.4 either way, so zero never gets here. An x of
  // -0.7 gives a velocity of 6 to the left and 4 up.
  const float side = context.input.x > 0 ? 1 : -1;
  context.animator->CrossFade(kLeapState, kFade);
  context.animator->SetBool(kMirrorParameter, side < 0);

  ClimbAbility& climb = *context.climb;
  climb.FinishAfterAnimation(kLeapState, kLeapShare);
  climb.DisableTransformUpdate();
  climb.BlockCurrentLedge();
  climb.SetVelocity(context.transform->Right() * side * kLeapVelocity.x + engine::kUp * kLeapVelocity.y,
                    /*gravity=*/false);
  _targetDuration = horizontalHopDuration;
}

void ClimbJumpState::JumpBackFreely(ClimbStateContext& context) {
  context.animator->CrossFade(jumpBackState, kFade);
  context.climb->FinishAfterAnimation(jumpBackState, kNearlyPlayed);
  context.climb->DisableTransformUpdate();
  // Taken before the wait, because PushOff later flies along it and turns the character to face
  // it, whatever the animation does to the rotation meanwhile.
  _jumpBackDirection = -context.transform->Forward();
  context.climb->StartRoutine(PushOff(&context, kPushOffFreely, std::nullopt));
}

// The target comes by value because the routine outlives EnterState's local copy. The context is
// only pointed to and has to outlive the wait.
engine::Routine ClimbJumpState::PushOff(ClimbStateContext* context, float normalizedTime,
                                        std::optional<ClimbablePoint> target) {
  ClimbAbility& climb = *context->climb;
  const double hangBegan = climb.StartTime();
  engine::StateProgress playing;
  // During the cross-fade the current state can still be the previous animation, whose progress
  // says nothing about the push, so the name is checked as well.
  while (!playing.Is(jumpBackState) || playing.normalizedTime < normalizedTime) {
    co_await engine::NextFrame{};
    // The hang may have ended, or ended and begun anew, during the wait. The start time tells the
    // two hangs apart, so a stale push never launches a later one.
    if (!climb.IsAbilityRunning() || climb.StartTime() != hangBegan) co_return;
    playing = context->animator->CurrentState();
    // Moves the start along each frame, so the jump's age counts from the moment the feet leave
    // the wall.
    _startTime = engine::Time().now;
  }

  if (target) co_return FlyTo(*context, *target);
  _targetDuration = kFreeJumpSeconds;
  context->transform->SetRotation(engine::LookRotation(_jumpBackDirection));
  climb.SetVelocity(_jumpBackDirection * jumpBackSpeed + engine::kUp * kFreeJumpLift, /*gravity=*/true);
}

void ClimbJumpState::FlyTo(ClimbStateContext& context, const ClimbablePoint& target) {
  ClimbAbility& climb = *context.climb;
  // Constant speed whatever the distance: 5 units at the default speed of 10 take 0.5 s.
  _targetDuration = glm::distance(context.transform->Position(), _targetPos) / jumpBackSpeed;
  climb.TweenToPose(_targetPos, _targetRot, _targetDuration, moveCurve, target.verticalHit.collider);
  climb.ResetClimbVars();
  // Undoes the disabling in HopTo, now that the tween carries the character.
  climb.EnableTransformUpdate();
}

}  // namespace character
