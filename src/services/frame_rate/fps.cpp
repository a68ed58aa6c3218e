/*
 * Requests a frame rate at creation and gives the meter's label a place on the screen.
 */
#include "services/frame_rate/fps.h"

#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/graphics/quality.h"

namespace services {

void FPS::OnCreate() {
  engine::Shared<engine::Quality>().targetFrameRate = frameRateFPS;
  // The base hooks up the drawing; without this call the label never appears.
  FrameRateMeter::OnCreate();
}

void FPS::Draw(engine::DrawList& list, const engine::TextStyle& style) {
  const engine::Vec2 screen = engine::CurrentDevice().screenSize;
  list.DrawText({{0, screen.y - style.size}, screen}, Label(), style);
}

}  // namespace services
