#include "host/drawing/shadow_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace host {
namespace {

constexpr uint16_t kFarthest = 0xffff;

// Eight texels at a time.
using Floats = float __attribute__((vector_size(32)));
using Whole = int32_t __attribute__((vector_size(32)));
using Depths = uint16_t __attribute__((vector_size(16)));
constexpr Floats kLaneSteps{0, 1, 2, 3, 4, 5, 6, 7};
constexpr Whole kLaneNumbers{0, 1, 2, 3, 4, 5, 6, 7};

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

// The texels are drawn by code built twice, for processors with wider vectors and for the rest; the sums are the
// same on both.
__attribute__((target_clones("avx2", "default"))) void ShadowCanvas::DrawSpan(uint16_t* row, int first, int last,
                                                                              int room, float depth, float step) {
  const auto texel = [](float z) { return static_cast<uint16_t>(static_cast<int>(z * kFarthest + 0.5f)); };
  const float start = depth + step * static_cast<float>(first);
  const float end = depth + step * static_cast<float>(last);
  int j = first;
  if (std::min(start, end) >= 0 && std::max(start, end) <= 1) {
    // Eight texels at a time, as the same sums on each; those past the span keep what they hold.
    for (; j <= last && j + kLanes <= room; j += kLanes) {
      const Floats z = depth + step * (kLaneSteps + static_cast<float>(j));
      const auto near = __builtin_convertvector(__builtin_convertvector(z * kFarthest + 0.5f, Whole), Depths);
      const auto inside = __builtin_convertvector(kLaneNumbers + j <= last, Depths);
      Depths kept;
      std::memcpy(&kept, row + j, sizeof kept);
      kept = ((inside != 0) & (near < kept)) ? near : kept;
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

__attribute__((target_clones("avx2", "default"))) bool ShadowCanvas::DrawNarrow(const Box& box, const Edges& edges,
                                                                                const Plane& plane) {
  // The eight texels from `base`, which stays within the row.
  const int base = std::min(box.left, size_ - kLanes);
  const int rows = box.top - box.bottom;
  // Each edge's value is taken in 32 bits, which must hold it wherever the eight texels reach, and a row past the top,
  // where the last step up takes it.
  std::array<Whole, 3> lanes{};
  std::array<int32_t, 3> value{};
  std::array<int32_t, 3> up{};
  for (size_t k = 0; k < 3; ++k) {
    const int64_t first = edges.start[k] + edges.across[k] * (base - box.left);
    const int64_t reach = std::abs(edges.across[k]) * kLanes + std::abs(edges.up[k]) * (rows + 1);
    if (std::abs(first) + reach > INT32_MAX) return false;
    value[k] = static_cast<int32_t>(first);
    up[k] = static_cast<int32_t>(edges.up[k]);
    lanes[k] = kLaneNumbers * static_cast<int32_t>(edges.across[k]);
  }
  // Texels left of the box are kept out: the edges need not do it where `base` lies left of it.
  const Whole fromLeft = kLaneNumbers + (base - box.left);
  const Whole inBox = fromLeft >= 0;
  const Floats steps = __builtin_convertvector(fromLeft, Floats);
  uint16_t* row = texels_.data() + static_cast<size_t>(box.bottom) * size_ + base;
  for (int r = 0; r <= rows; ++r, row += size_) {
    // The same sums as a span's, so that a texel gets the same depth whichever way it is drawn.
    const Floats z = (plane.corner + plane.up * static_cast<float>(r)) + plane.across * steps;
    const Whole inside = inBox & (value[0] + lanes[0] >= 0) & (value[1] + lanes[1] >= 0) & (value[2] + lanes[2] >= 0) &
                         (z >= 0) & (z <= 1);
    for (size_t k = 0; k < 3; ++k) value[k] += up[k];
    const auto near = __builtin_convertvector(__builtin_convertvector(z * kFarthest + 0.5f, Whole), Depths);
    Depths kept;
    std::memcpy(&kept, row, sizeof kept);
    kept = ((__builtin_convertvector(inside, Depths) != 0) & (near < kept)) ? near : kept;
    std::memcpy(row, &kept, sizeof kept);
  }
  return true;
}

void ShadowCanvas::DrawTriangle(const Corner& a, const Corner& first, const Corner& second) {
  // Twice the area, positive for a triangle that turns anticlockwise: a back, or one seen edge on.
  const int64_t turn = int64_t{first.x - a.x} * (second.y - a.y) - int64_t{second.x - a.x} * (first.y - a.y);
  if (turn >= 0) return;
  // Taken anticlockwise from here on, so that the inside lies to the left of each edge.
  const std::array<const Corner*, 3> corners{&a, &second, &first};
  const int64_t area = -turn;

  // The texels whose centres the triangle's box holds.
  const Box box{.left = std::max(0, (std::min({a.x, first.x, second.x}) + kSubTexels - 1) >> kSubTexelBits),
                .right = std::min(size_ - 1, std::max({a.x, first.x, second.x}) >> kSubTexelBits),
                .bottom = std::max(0, (std::min({a.y, first.y, second.y}) + kSubTexels - 1) >> kSubTexelBits),
                .top = std::min(size_ - 1, std::max({a.y, first.y, second.y}) >> kSubTexelBits)};
  if (box.left > box.right || box.bottom > box.top) return;

  // Each edge's value at the centre of the corner texel (left, bottom), and its steps a texel to the right and up.
  Edges edges;
  for (size_t k = 0; k < 3; ++k) {
    const Corner& from = *corners[k];
    const Corner& to = *corners[(k + 1) % 3];
    const int64_t dx = to.x - from.x;
    const int64_t dy = to.y - from.y;
    edges.across[k] = -dy * kSubTexels;
    edges.up[k] = dx * kSubTexels;
    edges.start[k] = dx * (int64_t{box.bottom} * kSubTexels - from.y) - dy * (int64_t{box.left} * kSubTexels - from.x);
    // A centre on an edge is inside where the edge bounds the triangle on the left, or from below where it is level.
    if (!(dy < 0 || (dy == 0 && dx > 0))) edges.start[k] -= 1;
  }
  // The depth as a plane over the texels.
  const Corner& o = *corners[0];
  const Corner& p = *corners[1];
  const Corner& q = *corners[2];
  const float perArea = static_cast<float>(kSubTexels) / static_cast<float>(area);
  Plane plane;
  plane.across = ((p.z - o.z) * static_cast<float>(q.y - o.y) - (q.z - o.z) * static_cast<float>(p.y - o.y)) * perArea;
  plane.up = ((q.z - o.z) * static_cast<float>(p.x - o.x) - (p.z - o.z) * static_cast<float>(q.x - o.x)) * perArea;
  plane.corner = o.z + plane.across * static_cast<float>(box.left * kSubTexels - o.x) / kSubTexels +
                 plane.up * static_cast<float>(box.bottom * kSubTexels - o.y) / kSubTexels;

  // Most triangles are small, or long and thin: a few texels across, where finding each row's ends costs more than
  // testing every texel of the box.
  if (box.right - box.left < kLanes && size_ >= kLanes && DrawNarrow(box, edges, plane)) return;

  std::array<double, 3> inverseAcross{};
  for (size_t k = 0; k < 3; ++k)
    inverseAcross[k] = edges.across[k] != 0 ? 1.0 / static_cast<double>(edges.across[k]) : 0;
  for (int row = box.bottom; row <= box.top; ++row) {
    int64_t from = 0;
    int64_t to = box.right - box.left;
    for (size_t k = 0; k < 3 && from <= to; ++k) {
      const int64_t value = edges.start[k] + edges.up[k] * (row - box.bottom);
      if (edges.across[k] > 0) {
        from = std::max(from, FirstInside(value, edges.across[k], inverseAcross[k]));
      } else if (value < 0) {
        to = -1;
      } else if (edges.across[k] < 0) {
        to = std::min(to, LastInside(value, edges.across[k], inverseAcross[k]));
      }
    }
    if (from <= to) {
      DrawSpan(texels_.data() + static_cast<size_t>(row) * size_ + box.left, static_cast<int>(from),
               static_cast<int>(to), size_ - box.left, plane.corner + plane.up * static_cast<float>(row - box.bottom),
               plane.across);
    }
  }
}

}  // namespace host
