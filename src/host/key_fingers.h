#pragma once

#include "engine/core/system.h"
#include "engine/device/desktop_controls.h"

namespace host {

/// The fingers of a desktop. Those of a touch screen are numbered from `kFirstTouchFinger`.
enum DesktopFinger : int { kMouseFinger, kJoystickFinger, kJumpFinger, kFirstTouchFinger };

/// Turns held keys into fingers on the places of `engine::DesktopControls`. Start it with `Shared<KeyFingers>()`.
class KeyFingers : public engine::System {
 public:
  void BeginFrame() override;

 private:
  /// Keeps a finger at `offset` from the centre of the place, as a share of its half size; none lifts it.
  static void Hold(int finger, const engine::DesktopControls::Place& place, std::optional<engine::Vec2> offset,
                   bool& down);

  bool onJoystick_ = false;
  bool onJumpButton_ = false;
};

}  // namespace host
