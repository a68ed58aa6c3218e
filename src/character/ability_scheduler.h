#pragma once

#include <vector>

#include "character/abstract_combat.h"

namespace character {

/// Runs at most one of its object's abilities at a time: the current one, until it stops itself or a ready one of
/// higher priority takes over. Among equals, the one added first wins.
class AbilityScheduler : public engine::Component {
 public:
  CharacterActions characterActions;

  engine::Event<> OnUpdatedAbilities;  ///< At the end of every step.
  engine::Event<AbstractAbility&> OnAbilityStopped;
  engine::Event<AbstractAbility&> OnAbilityStarted;
  engine::Event<> OnCombatUpdate;  ///< A combat has started or stopped.

  AbstractAbility* CurrentAbility() const { return currentAbility_; }
  AbstractAbility* LastAbility() const { return lastAbility_; }
  AbstractCombat* CurrentCombat() const { return currentCombat_; }

  /// Stops the combat and all further steps, for good. The current ability is left as it is.
  void StopScheduler();

 protected:
  void OnCreate() override;
  engine::FrameOrder Order() const override { return engine::FrameOrder::Scheduler; }
  void OnFrame() override;

 private:
  AbstractAbility* ChooseAbility() const;
  void SwitchTo(AbstractAbility& ability);
  void AbilityHasStopped(AbstractAbility& ability);
  void StepCombat();
  void CombatStopped();

  // All of these are components of the same object, and so live as long as the scheduler.
  std::vector<AbstractAbility*> CharAbilities;
  std::vector<AbstractCombat*> CharCombats;
  AbstractAbility* currentAbility_ = nullptr;
  AbstractAbility* lastAbility_ = nullptr;
  AbstractCombat* currentCombat_ = nullptr;
};

}  // namespace character
