/*
 * Takes the character through three phases: a blended slide onto the ladder's line, the climb
 * itself and, at a top that allows it, an animated climb out. The search stores the ladder that it
 * accepts, and everything after the start works on that one. Letting go blocks the ladder for a
 * while, so that the airborne character does not catch it again at once.
 */
#include "character/abilities/climb_ladder_ability.h"

#include "engine/core/log.h"

namespace character {
namespace {

constexpr float kBlockSeconds = 2;
constexpr float kTurnedAway = 0.1f;
constexpr float kLimitMargin = 0.15f;
constexpr float kInputDamping = 0.1f;

}  // namespace

bool ClimbLadderAbility::FoundLadder() {
  const auto reach = engine::Shape::Sphere(grabReference->Position(), overlapRange);
  for (const engine::Collider* collider : engine::Physics().AllOverlaps(reach, {ladderMask})) {
    Ladder* ladder = collider->Object().Get<Ladder>();
    if (!ladder || !CanGrab(*ladder)) continue;
    if (ladder == _blockedLadder.Get() && SecondsSince(_blockedTime) < kBlockSeconds) continue;
    _currentLadder = ladder;
    return true;
  }
  return false;
}

bool ClimbLadderAbility::CanGrab(const Ladder& ladder) const {
  // The ladder's direction faces the climber, so a character looking straight at the ladder gives
  // -1. Up to 0.1 is accepted, which lets in one that is side-on.
  if (glm::dot(Object().Forward(), ladder.PositionAndDirection().Forward()) > kTurnedAway) return false;
  const float height = Object().Position().y;
  // With limits at 0 and 4 and a capsule of 1.8, the feet may be anywhere from -0.15 to 2.35.
  return height >= Lowest(ladder) - kLimitMargin && height <= Highest(ladder) + kLimitMargin;
}

void ClimbLadderAbility::BlockLadder() {
  _blockedLadder = _currentLadder;
  _blockedTime = engine::Time().now;
}

void ClimbLadderAbility::OnStartAbility() {
  SetAnimationState(climbLadderAnimState);
  _mover->DisableGravity();
  // What is left of the jump would carry the body past its place on the ladder.
  _mover->StopMovement();
  _stopDown = _stopUp = _climbingUp = false;

  const engine::SceneObject& line = _currentLadder->PositionAndDirection();
  // On a ladder shorter than the capsule the highest place lies below the lowest. This order then
  // gives the highest, where `std::clamp` would be undefined.
  const float height = std::min(std::max(Object().Position().y, Lowest(*_currentLadder)), Highest(*_currentLadder));
  _startPosition = Object().Position();
  _startRotation = Object().Rotation();
  _targetPosition = AtHeight(line.Position() + line.Forward() * charOffset, height);
  _targetRotation = engine::LookRotation(-line.Forward());
  _step = 1 / smoothnessTime;
  _weight = 0;
}

void ClimbLadderAbility::UpdateAbility() {
  if (_weight < 1) {
    PlaceBody(AdvanceBlend({_startPosition, _startRotation}, {_targetPosition, _targetRotation}, _weight, _step));
  } else if (!_climbingUp) {
    UpdateLimits();
    Climb();
  } else if (AnimationHasReached(kFinished)) {
    StopAbility();
  }
}

void ClimbLadderAbility::UpdateLimits() {
  const float aboveBottom = Object().Position().y - Lowest(*_currentLadder);
  const float belowTop = Highest(*_currentLadder) - Object().Position().y;
  // A stop sets in below 0 and ends only above 0.15, so that it does not flicker at the limit. At
  // 0.1 it stays as it was.
  _stopDown = _stopDown ? aboveBottom <= kLimitMargin : aboveBottom < 0;
  _stopUp = _stopUp ? belowTop <= kLimitMargin : belowTop < 0;
}

void ClimbLadderAbility::Climb() {
  const float input = _action->move.y;
  const bool atTop = input > 0 && _stopUp;
  if (atTop && _currentLadder->CanClimbTop()) return ClimbOut();

  const float vertical = atTop || (input < 0 && _stopDown) ? 0 : input;
  _animator->DampFloat(ladderAnimFloat, vertical, kInputDamping);
  _mover->Move(engine::kUp * vertical * climbSpeed);

  const bool letsGo = _action->drop || _action->jump;
  // Stepping off onto the ground needs no block, since a ladder is caught only in the air.
  if (letsGo) BlockLadder();
  if (letsGo || (input < 0 && _mover->IsGrounded())) StopAbility();
}

void ClimbLadderAbility::ClimbOut() {
  engine::log::Info("Upppppp");
  SetAnimationState(climbUpAnimState);
  _mover->ApplyRootMotion(engine::kOne);
  _capsule->DisableCollision();
  _climbingUp = true;
}

}  // namespace character
