/*
 * Turns the movement keys and the space bar into presses, moves and lifts of two fingers. Each
 * frame works out an offset for each finger, or none when its keys are up, and `Hold` compares
 * that with the finger's flag from the frame before to choose what to send.
 */
#include "host/key_fingers.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/shared.h"
#include "engine/device/input.h"

namespace host {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

float Pushed(Key letter, Key arrow) { return Input().Held(letter) || Input().Held(arrow) ? 1 : 0; }

std::optional<Vec2> JoystickOffset() {
  // Opposite keys cancel out, while a letter and its arrow together still count as 1.
  const Vec2 push{Pushed(Key::D, Key::Right) - Pushed(Key::A, Key::Left),
                  Pushed(Key::W, Key::Up) - Pushed(Key::S, Key::Down)};
  // A zero push has no direction to normalize. W with D gives (1, 1), shortened to about (0.71,
  // 0.71), so diagonals reach no farther than straight pushes.
  if (push == Vec2{0}) return std::nullopt;
  return engine::Normalized(push);
}

}  // namespace

void KeyFingers::BeginFrame() {
  const engine::DesktopControls& controls = engine::Shared<engine::DesktopControls>();
  Hold(kJoystickFinger, controls.joystick, JoystickOffset(), onJoystick_);
  Hold(kJumpFinger, controls.jumpButton, Input().Held(Key::Space) ? std::optional(Vec2{0}) : std::nullopt,
       onJumpButton_);
}

void KeyFingers::Hold(int finger, const engine::DesktopControls::Place& place, std::optional<Vec2> offset, bool& down) {
  std::optional<engine::Rect> rect;
  if (offset && place) engine::Guarded([&] { rect = place(); });
  // Without an offset, a place or a rectangle from it, the finger counts as up, so one that was
  // down is lifted below.
  const bool wasDown = std::exchange(down, rect.has_value());
  // The press lands on the centre before the move. On a place 200 wide, an offset of (1, 0) then
  // takes the finger 100 to the right.
  if (down && !wasDown) Input().PressFinger(finger, rect->Centre());
  if (down) Input().MoveFinger(finger, rect->Centre() + *offset * rect->Size() / 2.0f);
  if (!down && wasDown) Input().LiftFinger(finger);
}

}  // namespace host
