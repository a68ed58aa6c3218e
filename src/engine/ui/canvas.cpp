/*
 * Registers a canvas with the shared interface while enabled, and derives its scale from the
 * screen.
 */
#include "engine/ui/canvas.h"

#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/ui/interface.h"

namespace engine {

float Canvas::ScaleFactor() {
  const Vec2 screen = glm::max(CurrentDevice().screenSize, Vec2(1));
  // At 1920 by 1080 the height decides, with 1.5; at 720 by 1280 the width does, with 0.75.
  return std::min(screen.y / kReferenceHeight, screen.x / kLeastWidth);
}

void Canvas::OnEnable() { Shared<Interface>().Add(*this); }

void Canvas::OnDisable() { Shared<Interface>().Remove(*this); }

}  // namespace engine
