/*
 * Turns a touch on the stick into a vector and sends it to the player in each frame, even while
 * the finger rests or is gone. Drags and releases only set `targetPoint`, through PointAt.
 */
#include "character/controllers/mobile_joystick.h"

#include "character/controllers/input_messages.h"
#include "character/tags.h"
#include "engine/scene/scene.h"

namespace character {

using engine::Vec2;

void MobileJoystick::OnCreate() {
  m_Canvas = Object().GetInParent<engine::Canvas>();
  if (!player) player = engine::CurrentScene().FindTagged(kPlayerTag);
}

void MobileJoystick::OnStart() {
  m_HandleStickRect->Place(engine::Placement::Centred(engine::anchor::kCentre, Vec2(0), m_HandleStickRect->size));
}

void MobileJoystick::OnPointerDrag(const engine::PointerEvent& event) {
  // The scale factor turns canvas units into pixels: an extent of 200 at scale 2 gives a radius of
  // 200, so a touch 100 pixels to the right yields 0.5.
  const Vec2 pixelRadius = m_BackgroundRect->Extent() * 0.5f * m_Canvas->ScaleFactor();
  const Vec2 point = (event.position - m_BackgroundRect->ScreenPosition()) / pixelRadius;
  PointAt(glm::length(point) > 1 ? engine::Normalized(point) : point);
}

void MobileJoystick::PointAt(Vec2 point) {
  targetPoint = point;
  m_HandleStickRect->position = point * m_BackgroundRect->Extent() * 0.5f * m_MoveRange;
}

void MobileJoystick::OnFrame() {
  // Inverts only what is sent, so the handle still follows the finger.
  const Vec2 value = targetPoint * Vec2(InvertX ? -1 : 1, InvertY ? -1 : 1);
  player->Send(IsCameraJoystick ? messages::kLook : messages::kMove, value);
}

}  // namespace character
