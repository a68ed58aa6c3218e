/*
 * Runs the hit and the posing states, each of which ends itself when the flag that started it goes
 * down.
 */
#include "game/player/player_abilities.h"

#include "engine/core/time.h"

namespace game {
namespace {

constexpr float kTimeToDie = 1;
constexpr float kPoseFade = 0.25f;

}  // namespace

void PlayerHit::OnCreate() {
  MovingAbility::OnCreate();
  playerControl = Object().Get<PlayerControl>();
}

void PlayerHit::OnStartAbility() {
  timeHit = 0;
  isDead = false;
  _animator->Play("Hit");
}

void PlayerHit::UpdateAbility() {
  if (!playerControl->IsWaveHit) return StopAbility();
  timeHit += engine::Time().delta;
  // The flag keeps death to one call per hit, since the ability runs on past the first second
  // until the revival.
  if (engine::HasReached(timeHit, kTimeToDie) && !std::exchange(isDead, true)) playerControl->OnDead();
}

void PlayerLookAround::OnStartAbility() {
  StandStill();
  if (pointLight) pointLight->SetActive(true);
  SetAnimationState(animName, kPoseFade);
}

void PlayerLookAround::UpdateAbility() {
  StandStill();
  if (!_action->lookAround) StopAbility();
}

void PlayerLookAround::OnStopAbility() {
  if (pointLight) pointLight->SetActive(false);
}

}  // namespace game
