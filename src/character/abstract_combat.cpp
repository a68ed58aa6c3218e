/*
 * Keeps the running flag and times of a combat around the hooks that derived classes fill in.
 */
#include "character/abstract_combat.h"

#include "engine/core/time.h"

namespace character {

bool AbstractCombat::IsAbilityAllowed(const AbstractAbility* ability) const {
  return ability &&
         std::ranges::any_of(AllowedAbilities, [&](const auto& allowed) { return allowed.Get() == ability; });
}

void AbstractCombat::StartCombat() {
  running_ = true;
  OnStartCombat();
  startedTime = engine::Time().now;
}

void AbstractCombat::StopCombat() {
  stoppedTime = engine::Time().now;
  running_ = false;
  OnStopCombat();
  _abilityRunning = nullptr;
  // Comes last, so listeners find the combat already wound down.
  OnCombatStop.Raise();
}

}  // namespace character
