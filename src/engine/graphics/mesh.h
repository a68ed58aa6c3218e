#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/packed_color.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};  ///< Along the surface, in units of the model.
  PackedColor color{};
  uint8_t glow = 0;  ///< 255 ignores the light.
  uint8_t foam = 0;  ///< Water only.
  uint8_t sway = 0;  ///< Water only: 255 moves by one unit.
  uint8_t bone = 0;  ///< Index into the model's bones plus one; 0 follows the renderer's own object.
};

/// Triangles that are clockwise seen from outside, ordered by material slot.
struct Mesh {
  struct Range {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Range> slots;
};

}  // namespace engine
