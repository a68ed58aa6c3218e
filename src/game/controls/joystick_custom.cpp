/*
 * Turns a finger's position relative to the stick's base into a move vector of length 0 to 1.
 * Pointer events only store the vector and place the handle, through Push; OnFrame sends it on, so
 * a finger held still keeps the player moving.
 */
#include "game/controls/joystick_custom.h"

#include "character/controllers/input_messages.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kDeadZone = 5;
constexpr float kFullPush = 0.99f;

}  // namespace

void JoystickCustom::OnStart() {
  PlayerInputSource::OnStart();
  startBasePos = joystickBase->position;
  FindPlayer();
}

void JoystickCustom::OnFrame() { SendToPlayer(character::messages::kMove, inputVector); }

bool JoystickCustom::IsMaxInput() const { return Magnitude() >= kFullPush; }

void JoystickCustom::OnPointerDown(const engine::PointerEvent& event) {
  if (mode == JoystickMode::Dynamic) joystickBase->SetScreenPosition(event.position);
  OnPointerDrag(event);
}

void JoystickCustom::OnPointerDrag(const engine::PointerEvent& event) {
  // Screen pixels become canvas units here, the unit of kDeadZone and handleRange.
  const Vec2 offset = (event.position - joystickBase->ScreenPosition()) / engine::Canvas::ScaleFactor();
  const float distance = glm::length(offset);
  if (isMaxValue) {
    Push(distance > kDeadZone ? offset / distance : Vec2(0));
  } else {
    // The larger divisor caps the length at 1. With a range of 100, an offset of (30, 40) gives
    // (0.3, 0.4), and one of (300, 400) gives (0.6, 0.8).
    Push(offset / std::max(distance, handleRange));
  }
}

void JoystickCustom::Push(Vec2 input) {
  inputVector = input;
  joystickHandle->position = input * handleRange;
}

void JoystickCustom::ResetJoystick() {
  Push(Vec2(0));
  if (mode == JoystickMode::Dynamic && startBasePos != Vec2(0)) joystickBase->position = startBasePos;
  // Sent at once, since OnDisable also ends here and no further OnFrame may follow to stop the
  // player.
  SendToPlayer(character::messages::kMove, inputVector);
}

void JoystickCustom::SetMode(JoystickMode newMode) {
  mode = newMode;
  ResetJoystick();
}

}  // namespace game
