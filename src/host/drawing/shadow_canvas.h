#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace host {

/// A shadow map drawn on the CPU. A driver that draws on the CPU itself finishes a map only after all that was queued
/// before it, the last frame's picture included, and a picture that reads the map waits for that; a map handed over
/// as texels needs no such wait. It covers the texels that the driver would: those whose centres lie inside a
/// triangle, or on an edge that owns them, and keeps the nearest depth.
class ShadowCanvas {
 public:
  static constexpr int kSubTexelBits = 8;
  static constexpr int kSubTexels = 1 << kSubTexelBits;

  /// A corner in the map's window space: x and y in 1/256 of a texel from the first texel's centre, and the depth
  /// from 0, nearest, to 1.
  struct Corner {
    int32_t x = 0;
    int32_t y = 0;
    float z = 0;
  };

  explicit ShadowCanvas(int size);

  /// A point in window space, x and y in texels from the map's corner, rounded as the driver rounds it: to the
  /// nearest sub-texel, halves to even.
  static Corner Snap(const engine::Vec3& window) {
    // Adding and taking away 1.5 * 2^52 leaves a double rounded to a whole number.
    constexpr double kRounding = 6755399441055744.0;
    const auto snap = [](float texels) {
      return static_cast<int32_t>(static_cast<double>((texels - 0.5f) * kSubTexels) + kRounding - kRounding);
    };
    return {snap(window.x), snap(window.y), window.z};
  }

  /// Clears the map to the farthest depth, then draws the triangles, three corners each, that are clockwise as seen:
  /// the fronts, as the driver is told to take them.
  void Draw(std::span<const Corner> corners, std::span<const uint32_t> triangles);
  int Size() const { return size_; }
  /// In rows from the bottom, as a texture takes them.
  std::span<const uint16_t> Texels() const { return texels_; }

 private:
  static constexpr int kLanes = 8;

  /// The texels whose centres a triangle's box holds, first and last.
  struct Box {
    int left, right, bottom, top;
  };
  /// Each edge's value at the centre of the box's corner texel, and its steps a texel to the right and up.
  struct Edges {
    std::array<int64_t, 3> start, across, up;
  };
  /// The depth at the box's corner texel, and its steps a texel to the right and up.
  struct Plane {
    float corner, across, up;
  };

  void DrawTriangle(const Corner& a, const Corner& b, const Corner& c);
  /// Draws a triangle whose box is under eight texels wide by testing each texel of the box, eight at a time; false
  /// where the edges' values would not fit the sums.
  bool DrawNarrow(const Box& box, const Edges& edges, const Plane& plane);
  /// Keeps the nearer of each texel's depth and the plane's, along a row from `first` to `last`, with `room` texels
  /// from `row` to the row's end.
  static void DrawSpan(uint16_t* row, int first, int last, int room, float depth, float step);

  int size_;
  std::vector<uint16_t> texels_;
};

}  // namespace host
