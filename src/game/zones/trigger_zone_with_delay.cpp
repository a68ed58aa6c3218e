/*
 * An accepted entry records the collider, runs the derived zone's `OnTrigger` and starts a
 * cooldown that `OnFrame` times. Derived zones choose who counts through `CanTrigger` and what
 * happens through `OnTrigger`, such as showing a panel or notifying observers.
 */
#include "game/zones/trigger_zone_with_delay.h"

#include "engine/core/time.h"
#include "game/brainrots/brainrot_control.h"
#include "game/panels/jump_shop_ui.h"
#include "game/panels/speed_shop_ui.h"
#include "game/panels/success_ui.h"
#include "game/player/player_control.h"
#include "game/tags.h"
#include "widgets/master_ui.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;
using widgets::MasterUI;

void TriggerZoneWithDelay::OnTriggerEnter(engine::Collider& other) {
  // An entry dropped here is not made up for when the cooldown ends; it takes another enter event.
  if (isCooldown || !CanTrigger(other)) return;
  // Stored before `OnTrigger`, because the safe zone's override reads it.
  colliderCurrent = other;
  OnTrigger();
  isCooldown = true;
}

void TriggerZoneWithDelay::OnTriggerExit(engine::Collider& other) {
  if (!CanTrigger(other)) return;
  colliderCurrent = nullptr;
  OnExit();
}

bool TriggerZoneWithDelay::CanTrigger(engine::Collider& collider) { return IsPlayer(collider); }

void TriggerZoneWithDelay::OnFrame() {
  if (!isCooldown) return;
  timer += engine::Time().delta;
  // With a delay of 5 and frames of 0.02 seconds, entries count again after about 250 frames.
  if (!engine::HasReached(timer, delay)) return;
  timer = 0;
  isCooldown = false;
}

bool PanelZone::CanTrigger(engine::Collider& collider) { return IsPlayer(collider) && !IsHitPlayer(collider.Object()); }

void SpeedShopTrigger::OnTrigger() { MasterUI::Global->Show<SpeedShopUI>(); }
void JumpShopUITrigger::OnTrigger() { MasterUI::Global->Show<JumpShopUI>(); }
void SuccessUITrigger::OnTrigger() { MasterUI::Global->Show<SuccessUI>(); }

bool SuccessUITrigger::CanTrigger(engine::Collider& collider) {
  // Both the enter and the exit handler ask this, which is how a crossing in either direction
  // celebrates. Empty hands do nothing.
  const auto* player = IsPlayer(collider) ? collider.Object().Get<PlayerControl>() : nullptr;
  if (player && player->BrInHand()) player->BrInHand()->ShowSuccessUIFirst();
  return false;
}

void SafeZoneTrigger::OnEnable() {
  Observer::Instance().AddObserver(ObserverKey::CarryWorldBrainrot, {this, &SafeZoneTrigger::OnCarried});
}
void SafeZoneTrigger::OnDisable() {
  Observer::Instance().RemoveObserver(ObserverKey::CarryWorldBrainrot, {this, &SafeZoneTrigger::OnCarried});
}

void SafeZoneTrigger::OnTrigger() {
  // `TriggerSoon` also comes here, wherever the player is; the collider is read after its wait, so
  // someone who left meanwhile sends no notice.
  if (colliderCurrent) Observer::Instance().Notify(ObserverKey::StopCarryWorldBrainrot);
}

// The display shows the button on the same post; this comes after it.
engine::Routine SafeZoneTrigger::TriggerSoon() {
  co_await engine::Seconds{0.1f};
  OnTrigger();
}

}  // namespace game
