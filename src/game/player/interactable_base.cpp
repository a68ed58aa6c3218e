/*
 * Reports to a player that enters or leaves the trigger, and remembers the one inside so that
 * disabling can also take this out of range.
 */
#include "game/player/interactable_base.h"

#include "engine/physics/collider.h"

namespace game {

void InteractableBase::OnTriggerEnter(engine::Collider& other) {
  if (auto* entering = other.Object().Get<IPlayerInteract>()) {
    player = entering;
    entering->UpdateInteract(*this);
  }
}

void InteractableBase::OnTriggerExit(engine::Collider& other) {
  if (auto* leaving = other.Object().Get<IPlayerInteract>()) {
    player = nullptr;
    leaving->RemoveInteract(*this);
  }
}

void InteractableBase::Deactivate() {
  // `player` stays set, so a second call asks for the removal again.
  if (player) player->RemoveInteract(*this);
}

void InteractableBase::OnDestroy() {
  if (onDestroy) onDestroy();
}

}  // namespace game
