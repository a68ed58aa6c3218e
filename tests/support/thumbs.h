#pragma once

#include "support/fingers.h"

namespace support {

/// Two thumbs on the heads-up display: the left one on the stick, the right one on the look area and the buttons.
class Thumbs {
 public:
  explicit Thumbs(TestEngine& engine) : engine_(engine), right_(engine) {}

  /// Holds the stick towards a direction in the world for one frame, or centred for a zero direction.
  void Push(engine::Vec3 direction);
  void LetGo();

  /// Swipes until the camera looks along that direction.
  void LookAlong(engine::Vec3 direction);
  /// Both leave the stick as it is held.
  void Tap(std::string_view path) { right_.Tap(path); }
  void Hold(std::string_view path, float seconds);

 private:
  TestEngine& engine_;
  Finger right_;
  std::optional<engine::Vec2> stickCentre_;  ///< Where the left thumb came down, while it is down.
};

}  // namespace support
