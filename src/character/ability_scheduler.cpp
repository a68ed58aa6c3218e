/*
 * Each frame picks an ability, switches if the choice has changed, updates it and then steps the
 * combat. Abilities and combats report their own end through events, and those handlers clear the
 * current pointers, so either can become null in the middle of a step. A running combat limits
 * which abilities may start, and a combat needs a permitted current ability to start.
 */
#include "character/ability_scheduler.h"

namespace character {

void AbilityScheduler::OnCreate() {
  CharAbilities = Object().GetAll<AbstractAbility>();
  CharCombats = Object().GetAll<AbstractCombat>();
  for (AbstractAbility* ability : CharAbilities) {
    ability->SetActionReference(characterActions);
    ability->abilityStopped.Add(this, &AbilityScheduler::AbilityHasStopped);
  }
  for (AbstractCombat* combat : CharCombats) combat->SetActionReference(characterActions);
}

void AbilityScheduler::StopScheduler() {
  // The combat's stop event leads to `CombatStopped`, which clears `currentCombat_`.
  if (currentCombat_) currentCombat_->StopCombat();
  SetEnabled(false);
}

void AbilityScheduler::OnFrame() {
  // The choice falls back on the current ability, so one that differs from it is never null.
  if (AbstractAbility* chosen = ChooseAbility(); chosen != currentAbility_) SwitchTo(*chosen);
  if (currentAbility_) currentAbility_->UpdateAbility();
  StepCombat();
  OnUpdatedAbilities.Raise();
}

AbstractAbility* AbilityScheduler::ChooseAbility() const {
  AbstractAbility* candidate = currentAbility_;
  for (AbstractAbility* ability : CharAbilities) {
    // Some abilities look at their surroundings when asked, so even those that cannot win are asked.
    if (ability == currentAbility_ || !ability->ReadyToRun()) continue;
    // Strictly greater: with 2 running, a ready 2 changes nothing, while a ready 5 takes over.
    const bool outranks = !candidate || ability->AbilityPriority() > candidate->AbilityPriority();
    if (outranks && (!currentCombat_ || currentCombat_->IsAbilityAllowed(ability))) candidate = ability;
  }
  return candidate;
}

void AbilityScheduler::SwitchTo(AbstractAbility& ability) {
  // This raises `abilityStopped`, so the old ability is recorded as the last one and announced
  // before the new one starts.
  if (currentAbility_) currentAbility_->InterruptAbility();
  ability.StartAbility();
  currentAbility_ = &ability;
  OnAbilityStarted.Raise(ability);
  if (currentCombat_) currentCombat_->SetCurrentAbility(currentAbility_);
}

void AbilityScheduler::AbilityHasStopped(AbstractAbility& ability) {
  if (&ability != currentAbility_) return;
  lastAbility_ = std::exchange(currentAbility_, nullptr);
  OnAbilityStopped.Raise(ability);
}

void AbilityScheduler::StepCombat() {
  if (currentCombat_) return currentCombat_->UpdateCombat();

  for (AbstractCombat* combat : CharCombats) {
    if (!combat->CombatReadyToRun() || !combat->IsAbilityAllowed(currentAbility_)) continue;
    currentCombat_ = combat;
    // Set ahead of the start, so that the combat's start hook can already use it.
    combat->SetCurrentAbility(currentAbility_);
    combat->StartCombat();
    combat->OnCombatStop.Add(this, &AbilityScheduler::CombatStopped);
    OnCombatUpdate.Raise();
    return;
  }
}

void AbilityScheduler::CombatStopped() {
  // Each start subscribes anew, so each stop has to unsubscribe.
  std::exchange(currentCombat_, nullptr)->OnCombatStop.Remove(this, &AbilityScheduler::CombatStopped);
  OnCombatUpdate.Raise();
}

}  // namespace character
