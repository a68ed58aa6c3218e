#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// A ribbon through points of the world that turns its flat side to the camera.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points{kZero, kZero};
  float width = 0.2f;
  Color color = kWhite;
  /// Repeated along the line in place of a solid ribbon, with its right side towards the next point.
  Picture pattern;
  Color patternOutline = kClear;
  float patternStretch = 1;  ///< Draws the pattern out along the line, which is mostly seen at a slant.
  float patternSpeed = 0;    ///< Units a second, towards the next point.

  Bounds WorldBounds() const override;
  void Submit(FrameBuilder& frame) override;
  void Paint(DrawList& list, const FrameBuilder& frame) const override;

 private:
  void PaintPattern(DrawList& list, float length) const;
};

}  // namespace engine
