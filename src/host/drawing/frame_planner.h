#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/frame.h"
#include "host/drawing/draw_planner.h"
#include "host/drawing/shadow_mapper.h"

namespace host {

/// Who draws the shadow map: the driver, or this process on the CPU.
enum class ShadowDrawing { ByDriver, Here };

/// What can be worked out for a frame on the CPU alone, before it is painted.
struct FramePlan {
  std::span<const uint16_t> shadowMap;  ///< Where it is drawn here, and the frame has one.
  DrawPlan shadowCasters;               ///< Where the driver draws the shadow map.
  DrawPlan opaque;
};

/// Plans frames on the game's thread, while the drawing thread paints the one before: it draws no pixel and calls
/// no GL.
class FramePlanner {
 public:
  FramePlanner(int shadowMapSize, ShadowDrawing shadows);

  /// The plan lasts until the call after next.
  const FramePlan& Plan(const engine::Frame& frame);

 private:
  std::optional<ShadowMapper> shadows_;
  DrawPlanner draws_;
  std::array<FramePlan, 2> plans_;
  size_t next_ = 0;
};

}  // namespace host
