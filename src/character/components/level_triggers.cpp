/*
 * Applies damage on entry, and switches a hint on and off as the player comes and goes.
 */
#include "character/components/level_triggers.h"

#include "character/components/health.h"
#include "character/tags.h"

namespace character {

void DamageTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!Enabled() || (!ignoreTag.empty() && other.HasTag(ignoreTag))) return;
  // Looks for the interface rather than for Health, so anything that implements it can be hurt;
  // other objects are left alone.
  if (IDamage* victim = other.Object().Get<IDamage>()) victim->Damage(DamagePoints);
}

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.HasTag(kPlayerTag)) targetTutorial->SetActive(true);
}

void TutorialTrigger::OnTriggerExit(engine::Collider& other) {
  if (other.HasTag(kPlayerTag)) targetTutorial->SetActive(false);
}

}  // namespace character
