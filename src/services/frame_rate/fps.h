#pragma once

#include "services/frame_rate/frame_rate_meter.h"

namespace services {

/// Sets the target frame rate when it is created, and can show the real one in the top left corner.
class FPS : public FrameRateMeter {
 public:
  int frameRateFPS = 30;

 protected:
  void OnCreate() override;
  void Draw(engine::DrawList& list, const engine::TextStyle& style) override;
};

}  // namespace services
