/*
 * Entering the zone puts the player on the stage, opens the inventory, switches the camera and
 * slides the zone object to `pointB`; leaving slides it back to `pointA`. Both slides share one
 * task handle, so a new one replaces the one under way.
 */
#include "game/zones/inventory_ui_trigger.h"

#include "character/camera/camera_controller.h"
#include "character/controllers/input_messages.h"
#include "character/movers/mover.h"
#include "engine/core/time.h"
#include "engine/physics/character_collider.h"
#include "game/bases/game_control.h"
#include "game/panels/inventory_ui.h"
#include "widgets/master_ui.h"

namespace game {

void InventoryUITrigger::OnTrigger() {
  player = GameControl::Global->Player;
  player->Send(character::messages::kLookAround, true);
  PutOnStage();
  widgets::MasterUI::Global->Show<InventoryUI>();
  character::CameraController::Instance->SwitchToCamera(*virtualCamera);
  SlideTo(pointB->Position());
}

void InventoryUITrigger::OnExit() {
  // An exit can arrive although the entry was not acted on, so `player` may still be unset.
  if (player) SlideTo(pointA->Position());
}

// Sunk a little into the stage, so that the move settles it there instead of letting it drop.
void InventoryUITrigger::PutOnStage() {
  const engine::Ref<character::Mover> mover = player->Get<character::Mover>();
  const engine::Ref<engine::CharacterCollider> cc = player->Get<engine::CharacterCollider>();
  mover->StopMovement();
  mover->DisableGravity();
  cc->SetEnabled(false);
  player->SetPose({teleportPoint->Position() + engine::kDown * (2 * cc->limits.skinWidth), teleportPoint->Rotation()});
  // The collider must be on again before the settling move, and gravity stays off until that move
  // is done.
  cc->SetEnabled(true);
  cc->Move(engine::kZero);
  mover->EnableGravity();
}

void InventoryUITrigger::SlideTo(engine::Vec3 target) {
  // Without this, an entry and a quick exit would leave two slides pulling towards opposite
  // points.
  moveCoroutine.Cancel();
  moveCoroutine = StartRoutine(Slide(target));
}

engine::Routine InventoryUITrigger::Slide(engine::Vec3 target) {
  constexpr float kCloseEnough = 0.005f;
  while (glm::distance(triggerZone->Position(), target) > kCloseEnough) {
    triggerZone->SetPosition(engine::MoveTowards(triggerZone->Position(), target, moveSpeed * engine::Time().delta));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
