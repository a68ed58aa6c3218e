/*
 * Adds a look-around flag to the shared controller, on the same path as the other buttons:
 * ButtonField offers it to OnMessage, and CopyActions hands it to the scheduler's record.
 * ResetActions does not clear it, so it holds until its next message.
 */
#include "character/controllers/orvel_player_controller.h"

#include "character/controllers/input_messages.h"
#include "engine/device/key_actions.h"

namespace character {

void OrvelPlayerController::LegacyInput() {
  Move = {engine::InputAxis("Horizontal"), engine::InputAxis("Vertical")};
  Look = {engine::InputAxis("Mouse X"), engine::InputAxis("Mouse Y")};
  _lookIsMotion = true;  // The pointer's motion in this frame, as a swipe's.
}

bool* OrvelPlayerController::ButtonField(std::string_view message) {
  return message == messages::kLookAround ? &LookAround : PlayerController::ButtonField(message);
}

void OrvelPlayerController::CopyActions(CharacterActions& actions) const {
  PlayerController::CopyActions(actions);
  actions.lookAround = LookAround;
}

}  // namespace character
