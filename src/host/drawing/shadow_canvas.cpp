#include "host/drawing/shadow_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace host {
namespace {

constexpr uint16_t kFarthest = 0xffff;

/// The least `j` >= 0 with `value + step * j` >= 0, for a step above 0.
int64_t FirstInside(int64_t value, int64_t step, double inverseStep) {
  if (value >= 0) return 0;
  auto j = static_cast<int64_t>(static_cast<double>(-value) * inverseStep);
  while (value + step * j < 0) ++j;
  while (j > 0 && value + step * (j - 1) >= 0) --j;
  return j;
}

/// The most `j` with `value + step * j` >= 0, for a step below 0 and a value not below 0.
int64_t LastInside(int64_t value, int64_t step, double inverseStep) {
  auto j = static_cast<int64_t>(static_cast<double>(value) * -inverseStep);
  while (j > 0 && value + step * j < 0) --j;
  while (value + step * (j + 1) >= 0) ++j;
  return j;
}

}  // namespace

ShadowCanvas::ShadowCanvas(int size) : size_(size), texels_(static_cast<size_t>(size) * size, kFarthest) {}

void ShadowCanvas::Draw(std::span<const Corner> corners, std::span<const uint32_t> triangles) {
  std::ranges::fill(texels_, kFarthest);
  for (size_t i = 0; i + 3 <= triangles.size(); i += 3)
    DrawTriangle(corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]);
}

void ShadowCanvas::DrawSpan(uint16_t* row, int first, int last, float depth, float step) {
  const auto texel = [](float z) { return static_cast<uint16_t>(static_cast<int>(z * kFarthest + 0.5f)); };
  const float start = depth + step * static_cast<float>(first);
  const float end = depth + step * static_cast<float>(last);
  int j = first;
  if (std::min(start, end) >= 0 && std::max(start, end) <= 1) {
    // Eight texels at a time, as the same sums on each.
    using Floats = float __attribute__((vector_size(32)));
    using Whole = int32_t __attribute__((vector_size(32)));
    using Depths = uint16_t __attribute__((vector_size(16)));
    constexpr Floats kLanes{0, 1, 2, 3, 4, 5, 6, 7};
    for (; j + 8 <= last + 1; j += 8) {
      const Floats z = depth + step * (kLanes + static_cast<float>(j));
      const auto near = __builtin_convertvector(__builtin_convertvector(z * kFarthest + 0.5f, Whole), Depths);
      Depths kept;
      std::memcpy(&kept, row + j, sizeof kept);
      kept = near < kept ? near : kept;
      std::memcpy(row + j, &kept, sizeof kept);
    }
    for (; j <= last; ++j) row[j] = std::min(row[j], texel(depth + step * static_cast<float>(j)));
    return;
  }
  // What lies beyond the near or far plane is cut away.
  for (; j <= last; ++j) {
    const float z = depth + step * static_cast<float>(j);
    if (z >= 0 && z <= 1) row[j] = std::min(row[j], texel(z));
  }
}

void ShadowCanvas::DrawTriangle(const Corner& a, const Corner& first, const Corner& second) {
  // Twice the area, positive for a triangle that turns anticlockwise: a back, or one seen edge on.
  const int64_t turn = int64_t{first.x - a.x} * (second.y - a.y) - int64_t{second.x - a.x} * (first.y - a.y);
  if (turn >= 0) return;
  // Taken anticlockwise from here on, so that the inside lies to the left of each edge.
  const std::array<const Corner*, 3> corners{&a, &second, &first};
  const int64_t area = -turn;

  // The texels whose centres the triangle's box holds.
  const int left = std::max(0, (std::min({a.x, first.x, second.x}) + kSubTexels - 1) >> kSubTexelBits);
  const int right = std::min(size_ - 1, std::max({a.x, first.x, second.x}) >> kSubTexelBits);
  const int bottom = std::max(0, (std::min({a.y, first.y, second.y}) + kSubTexels - 1) >> kSubTexelBits);
  const int top = std::min(size_ - 1, std::max({a.y, first.y, second.y}) >> kSubTexelBits);
  if (left > right || bottom > top) return;

  // Each edge's value at the centre of the corner texel (left, bottom), and its steps a texel to the right and up.
  std::array<int64_t, 3> start{};
  std::array<int64_t, 3> across{};
  std::array<int64_t, 3> up{};
  std::array<double, 3> inverseAcross{};
  for (size_t k = 0; k < 3; ++k) {
    const Corner& from = *corners[k];
    const Corner& to = *corners[(k + 1) % 3];
    const int64_t dx = to.x - from.x;
    const int64_t dy = to.y - from.y;
    across[k] = -dy * kSubTexels;
    up[k] = dx * kSubTexels;
    start[k] = dx * (int64_t{bottom} * kSubTexels - from.y) - dy * (int64_t{left} * kSubTexels - from.x);
    // A centre on an edge is inside where the edge bounds the triangle on the left, or from below where it is level.
    if (!(dy < 0 || (dy == 0 && dx > 0))) start[k] -= 1;
    inverseAcross[k] = across[k] != 0 ? 1.0 / static_cast<double>(across[k]) : 0;
  }
  // The depth as a plane over the texels.
  const Corner& o = *corners[0];
  const Corner& p = *corners[1];
  const Corner& q = *corners[2];
  const float perArea = static_cast<float>(kSubTexels) / static_cast<float>(area);
  const float zAcross =
      ((p.z - o.z) * static_cast<float>(q.y - o.y) - (q.z - o.z) * static_cast<float>(p.y - o.y)) * perArea;
  const float zUp =
      ((q.z - o.z) * static_cast<float>(p.x - o.x) - (p.z - o.z) * static_cast<float>(q.x - o.x)) * perArea;
  const float zCorner = o.z + zAcross * static_cast<float>(left * kSubTexels - o.x) / kSubTexels +
                        zUp * static_cast<float>(bottom * kSubTexels - o.y) / kSubTexels;

  for (int row = bottom; row <= top; ++row) {
    int64_t from = 0;
    int64_t to = right - left;
    for (size_t k = 0; k < 3 && from <= to; ++k) {
      const int64_t value = start[k] + up[k] * (row - bottom);
      if (across[k] > 0) {
        from = std::max(from, FirstInside(value, across[k], inverseAcross[k]));
      } else if (value < 0) {
        to = -1;
      } else if (across[k] < 0) {
        to = std::min(to, LastInside(value, across[k], inverseAcross[k]));
      }
    }
    if (from <= to) {
      DrawSpan(texels_.data() + static_cast<size_t>(row) * size_ + left, static_cast<int>(from), static_cast<int>(to),
               zCorner + zUp * static_cast<float>(row - bottom), zAcross);
    }
  }
}

}  // namespace host
