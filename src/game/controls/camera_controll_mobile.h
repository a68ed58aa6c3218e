#pragma once

#include "engine/device/input.h"
#include "game/controls/player_input_source.h"

namespace game {

/// Turns one finger's swipe on the free right half of the screen into the player's look input.
class CameraControllMobile : public PlayerInputSource {
 public:
  float smoothRotateFactor = 0.1f;  ///< The look input for a pixel moved in one frame.

 protected:
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  static constexpr int kNoFinger = -1;

  void DetectSwipe();
  /// Pixels that the tracked finger has moved in this frame.
  engine::Vec2 FollowFinger();
  static bool IsInLookArea(engine::Vec2 pixel);

  float deltaSwipeX = 0, deltaSwipeY = 0;  ///< The look input of this frame.
  engine::Vec2 touchPrevPos{0};
  int fingerRotateCamId = kNoFinger;
};

}  // namespace game
