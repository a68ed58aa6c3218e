/*
 * Reads the held keys and the first finger as named axes, and sends bound messages to the
 * component's object when a button or the direction differs from the frame before.
 */
#include "engine/device/key_actions.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kAxisPerPixel = 0.1f;

float Either(Key first, Key second) { return Input().Held(first) || Input().Held(second) ? 1 : 0; }

Vec2 PointerMotion() { return Input().Touches().empty() ? Vec2(0) : Input().Touches().front().delta * kAxisPerPixel; }

}  // namespace

float InputAxis(std::string_view name) {
  // Keys of one side do not add up, and opposite sides cancel: D with Right gives 1, D with A
  // gives 0.
  if (name == "Horizontal") return Either(Key::D, Key::Right) - Either(Key::A, Key::Left);
  if (name == "Vertical") return Either(Key::W, Key::Up) - Either(Key::S, Key::Down);
  if (name == "Mouse X") return PointerMotion().x;
  if (name == "Mouse Y") return PointerMotion().y;
  return 0;
}

void KeyActions::OnFrame() {
  for (Button& button : buttons_) {
    const bool pressed = Input().Held(button.key);
    if (std::exchange(button.pressed, pressed) != pressed)
      Object().Send(button.message, InputValue{.pressed = pressed});
  }

  if (directionMessage_.empty()) return;
  // Keeps diagonals as long as straight directions: (1, 1) becomes about (0.71, 0.71).
  const Vec2 direction = Normalized(Vec2(InputAxis("Horizontal"), InputAxis("Vertical")));
  if (std::exchange(direction_, direction) != direction) {
    Object().Send(directionMessage_, InputValue{direction, direction != Vec2(0)});
  }
}

}  // namespace engine
