#pragma once

#include <optional>

#include "services/frame_rate/frame_rate_meter.h"

namespace art {

/// The process's one frame-time overlay: a label at the left edge, a quarter of the way down.
class QFPS : public services::FrameRateMeter {
 public:
  static inline engine::Ref<QFPS> instance;

 protected:
  void OnCreate() override;
  void Draw(engine::DrawList& list, const engine::TextStyle& style) override;

 private:
  void FixRectangles(const std::string& label, const engine::TextStyle& style);

  std::optional<engine::Color> backgroundTexture;  ///< Its one pixel.
  // In pixels, as measured at the first draw.
  engine::Rect _rect;
  engine::Rect _bgRect;
};

}  // namespace art
