/*
 * Submits the line as one flat; Paint then lays each segment out in a plane of its own, with x
 * running along it, and draws a box or a row of pictures there.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/core/time.h"
#include "engine/graphics/frame_builder.h"

namespace engine {
namespace {

constexpr float kPatternOutlineWidth = 0.07f;
constexpr int kMostRepeats = 500;

}  // namespace

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds = Bounds::Around(points.empty() ? kZero : points.front(), Vec3{width});
  for (const Vec3& point : points) bounds = bounds.Merged(Bounds::Around(point, Vec3{width}));
  return bounds;
}

void LineRenderer::Submit(FrameBuilder& frame) {
  // The whole line is culled and sorted as one, by the centre of its bounds.
  if (Live() && width > 0) frame.AddFlat(*this);
}

void LineRenderer::Paint(DrawList& list, const FrameBuilder& frame) const {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 start = points[i - 1];
    const Vec3 along = Normalized(points[i] - start);
    // At right angles to both the segment and the line of sight from its start, which turns the
    // flat side to the eye.
    const Vec3 across = Normalized(glm::cross(along, frame.Eye().position - start));
    const float length = glm::distance(start, points[i]);
    const float stretch = pattern ? patternStretch : 1;
    list.SetTransform({Vec4{along * stretch, 0}, Vec4{across, 0}, Vec4{0}, Vec4{start, 1}});
    if (pattern) {
      // The transform stretches x, so the length is divided to match: 6 units at a stretch of 2
      // are laid out as 3.
      PaintPattern(list, length / stretch);
    } else {
      // Runs half a width past both ends, so that neighbouring segments overlap at a bend.
      list.DrawBox({Vec2{-width / 2}, Vec2{length, 0} + width / 2}, {.color = color, .radius = width});
    }
  }
}

void LineRenderer::PaintPattern(DrawList& list, float length) const {
  const Outline outline{patternOutline.a > 0 ? kPatternOutlineWidth : 0, patternOutline};
  // Long thin lines get wider gaps instead of more pictures: at width 0.2 and length 200 the
  // spacing is 0.4, for about 500 repeats.
  const float spacing = std::max(width, length / kMostRepeats);
  // A negative speed gives a negative remainder, which is wrapped back into one spacing.
  const float first = Wrap(static_cast<float>(std::fmod(Time().now * patternSpeed / patternStretch, spacing)), spacing);
  for (int repeat = 0; first + static_cast<float>(repeat) * spacing < length; ++repeat) {
    const Vec2 centre{first + static_cast<float>(repeat) * spacing, 0};
    // Fades over one spacing at either end, so repeats do not pop in or out as the pattern moves.
    const float endFade = Clamp01(std::min(centre.x, length - centre.x) / spacing);
    list.DrawPicture({centre - width / 2, centre + width / 2}, pattern, color.WithAlpha(color.a * endFade), outline);
  }
}

}  // namespace engine
