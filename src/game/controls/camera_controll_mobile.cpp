#include "game/controls/camera_controll_mobile.h"

#include "character/controllers/input_messages.h"
#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/ui/interface.h"
#include "widgets/master_ui.h"

namespace game {

using engine::TouchPhase;
using engine::Vec2;

void CameraControllMobile::OnDisable() {
  fingerRotateCamId = kNoFinger;
  SendToPlayer(character::messages::kLook, engine::Motion{});
}

void CameraControllMobile::OnAfterFrame() {
  DetectSwipe();
  const bool dialogOpen = widgets::MasterUI::Global && widgets::MasterUI::Global->IsShowDialog();
  // Swiping up lowers the pitch, so that the camera looks up. The look is this frame's distance, so that a swipe turns
  // the camera by its length whatever the frame rate.
  SendToPlayer(character::messages::kLook, engine::Motion{dialogOpen ? Vec2(0) : Vec2(deltaSwipeX, -deltaSwipeY)});
}

void CameraControllMobile::DetectSwipe() {
  const Vec2 pixels = FollowFinger();
  deltaSwipeX = pixels.x * smoothRotateFactor;
  deltaSwipeY = pixels.y * smoothRotateFactor;
}

Vec2 CameraControllMobile::FollowFinger() {
  // Judged by what is on the screen now, since a finger can also leave while the game is suspended.
  const auto touches = engine::Input().Touches();
  const auto tracked = std::ranges::find(touches, fingerRotateCamId, &engine::Touch::finger);
  if (tracked != touches.end() && tracked->phase == TouchPhase::Moved) {
    return tracked->position - std::exchange(touchPrevPos, tracked->position);
  }
  if (tracked != touches.end() && tracked->phase == TouchPhase::Stationary) return Vec2(0);

  fingerRotateCamId = kNoFinger;
  for (const engine::Touch& touch : touches) {
    if (touch.phase != TouchPhase::Began || !IsInLookArea(touch.position)) continue;
    fingerRotateCamId = touch.finger;
    touchPrevPos = touch.position;
    break;
  }
  return Vec2(0);
}

bool CameraControllMobile::IsInLookArea(Vec2 pixel) {
  const float halfWidth = std::floor(engine::CurrentDevice().screenSize.x / 2);
  return pixel.x > halfWidth && !engine::Shared<engine::Interface>().ElementAt(pixel);
}

}  // namespace game
