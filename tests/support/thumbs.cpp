#include "support/thumbs.h"

#include "engine/device/device.h"
#include "engine/graphics/camera.h"

namespace support {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kLeftThumb = 1;
constexpr float kStickTravel = 50;      ///< Pixels.
constexpr Vec2 kLookSpot{0.72f, 0.6f};  ///< As a share of the screen.
constexpr float kLongestSwipe = 80;     ///< Pixels in a frame.
constexpr float kPixelsToADegree = 1;   ///< Too few on purpose, so that the swipe never overshoots.
constexpr float kLookTolerance = 2;     ///< Degrees.
constexpr int kMostSwipes = 100;

/// The direction as the camera sees it: x to the right, z ahead.
Vec3 InView(Vec3 direction) {
  return engine::YawRotation(-engine::YawOf(engine::Camera::Main()->Object().Forward())) * direction;
}

}  // namespace

void Thumbs::Push(Vec3 direction) {
  if (!stickCentre_) {
    stickCentre_ = CentreOf("Stick");
    engine::Input().PressFinger(kLeftThumb, *stickCentre_);
    engine_.Step();
  }
  const Vec3 push = InView(engine::Normalized(engine::Flat(direction)));
  engine::Input().MoveFinger(kLeftThumb, *stickCentre_ + Vec2(push.x, push.z) * kStickTravel);
  engine_.Step();
}

void Thumbs::LetGo() {
  if (!std::exchange(stickCentre_, std::nullopt)) return;
  engine::Input().LiftFinger(kLeftThumb);
  engine_.Step();
}

void Thumbs::LookAlong(Vec3 direction) {
  right_.Press(engine::CurrentDevice().screenSize * kLookSpot);
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    const float degrees = engine::YawOf(InView(direction));
    if (std::abs(degrees) < kLookTolerance) break;
    right_.Drag({std::clamp(degrees * kPixelsToADegree, -kLongestSwipe, kLongestSwipe), 0});
  }
  right_.Lift();
}

void Thumbs::Hold(std::string_view path, float seconds) {
  right_.Press(path);
  engine_.Run(seconds);
  right_.Lift();
}

}  // namespace support
