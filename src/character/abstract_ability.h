#pragma once

#include "character/character_actions.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"

namespace character {

/// One thing that a character can do. Its `AbilityScheduler` runs one at a time.
class AbstractAbility : public engine::Component {
 public:
  int abilityPriority = 0;  ///< A ready ability takes over from one with a smaller number.
  engine::Event<AbstractAbility&> abilityStopped;
  engine::Event<AbstractAbility&> abilityStarted;

  int AbilityPriority() const { return abilityPriority; }
  bool IsAbilityRunning() const { return running_; }
  /// Game time of the last start, and of the last stop that was accepted.
  double StartTime() const { return startTime_; }
  double StopTime() const { return stopTime_; }

  /// Asked in every frame in which the ability is not the current one, whatever its priority.
  virtual bool ReadyToRun() = 0;
  virtual void UpdateAbility() = 0;

  /// For the scheduler alone.
  void StartAbility();
  /// Refused during the first 0.1 s of a run, while whatever started the ability may not have taken effect yet.
  void StopAbility();
  /// The scheduler's stop, which is never refused: the ability must get to undo what it did to the mover.
  void InterruptAbility();

  void SetActionReference(CharacterActions& actions) { _action = &actions; }

 protected:
  static constexpr float kUsualFade = 0.1f;  ///< Seconds.

  void OnStart() final { _animator = Object().Get<engine::Animator>(); }
  virtual void OnStartAbility() = 0;
  virtual void OnStopAbility() {}

  /// Fades layer 0 to the state, if the character has it.
  void SetAnimationState(engine::AnimationId stateName, float transitionDuration = kUsualFade);
  /// Whether layer 0 has settled in that state and is in its last 5 %.
  bool HasFinishedAnimation(engine::AnimationId state) const;
  /// Whether layer 0 has settled in any state and played that share of it.
  bool AnimationHasReached(float normalizedTime) const;

  engine::Ref<engine::Animator> _animator;
  CharacterActions* _action = nullptr;  ///< Owned by the scheduler on the same object.

 private:
  bool running_ = false;
  double startTime_ = 0;
  double stopTime_ = 0;
};

}  // namespace character
