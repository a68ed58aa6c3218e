#pragma once

#include <vector>

#include "character/abstract_ability.h"

namespace character {

/// A layer that runs beside the abilities, and lets only some of them start while it does.
class AbstractCombat : public engine::Component {
 public:
  std::vector<engine::Ref<AbstractAbility>> AllowedAbilities;
  engine::Event<> OnCombatStop;

  bool IsCombatRunning() const { return running_; }
  /// False for null: a combat does not start while the character does nothing.
  bool IsAbilityAllowed(const AbstractAbility* ability) const;

  virtual bool CombatReadyToRun() = 0;
  virtual void UpdateCombat() = 0;
  void StartCombat();
  void StopCombat();

  void SetActionReference(CharacterActions& actions) { _action = &actions; }
  void SetCurrentAbility(AbstractAbility* ability) { _abilityRunning = ability; }

 protected:
  virtual void OnStartCombat() = 0;
  virtual void OnStopCombat() = 0;

  CharacterActions* _action = nullptr;
  engine::Ref<AbstractAbility> _abilityRunning;
  double startedTime = 0;
  double stoppedTime = 0;

 private:
  bool running_ = false;
};

}  // namespace character
