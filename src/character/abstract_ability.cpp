/*
 * Wraps the hooks of derived abilities in the bookkeeping of a run: flag and times are set before
 * a hook is called, and the event is raised after it.
 */
#include "character/abstract_ability.h"

#include "engine/core/time.h"

namespace character {
namespace {

constexpr double kShortestRun = 0.1;
constexpr float kFinishedShare = 0.95f;

}  // namespace

void AbstractAbility::StartAbility() {
  running_ = true;
  startTime_ = engine::Time().now;
  OnStartAbility();
  abilityStarted.Raise(*this);
}

void AbstractAbility::StopAbility() {
  // A refused stop is not remembered: asked at 0.05 s it does nothing, and the caller must ask
  // again.
  if (engine::Time().now - startTime_ >= kShortestRun) InterruptAbility();
}

void AbstractAbility::InterruptAbility() {
  running_ = false;
  stopTime_ = engine::Time().now;
  OnStopAbility();
  abilityStopped.Raise(*this);
}

void AbstractAbility::SetAnimationState(engine::AnimationId stateName, float transitionDuration) {
  if (_animator && _animator->HasState(stateName)) _animator->CrossFade(stateName, transitionDuration);
}

bool AbstractAbility::HasFinishedAnimation(engine::AnimationId state) const {
  return AnimationHasReached(kFinishedShare) && _animator->CurrentState().Is(state);
}

bool AbstractAbility::AnimationHasReached(float normalizedTime) const {
  // During a fade the current state can still be the outgoing one, whose progress says nothing
  // about the new one.
  return !_animator->InTransition() && _animator->CurrentState().normalizedTime >= normalizedTime;
}

}  // namespace character
