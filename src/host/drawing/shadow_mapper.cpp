#include "host/drawing/shadow_mapper.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "engine/graphics/meshing.h"

namespace host {
namespace {

using engine::Vec3;
using engine::Vec4;

/// Carries corners into the shadow map's window by rows whose w is 1 everywhere, as a projection without perspective
/// has it: eight at a time, with the sums of `glm::dot` in its order, and rounded as `ShadowCanvas::Snap` rounds.
/// Built twice, for processors with wider vectors and for the rest; the sums are the same on both.
__attribute__((target_clones("avx2", "default"))) void CarryLevel(std::span<const Vec4> places,
                                                                  const std::array<Vec4, 4>& rows,
                                                                  std::span<ShadowCanvas::Corner> corners) {
  using Floats = float __attribute__((vector_size(32)));
  using Doubles = double __attribute__((vector_size(32)));
  using Whole = int32_t __attribute__((vector_size(16)));
  constexpr size_t kLanes = 8;
  // Adding and taking away 1.5 * 2^52 leaves a double rounded to a whole number, halves to even.
  constexpr double kRounding = 6755399441055744.0;
  constexpr auto kSubTexels = static_cast<float>(ShadowCanvas::kSubTexels);
  size_t i = 0;
  for (; i + kLanes <= places.size(); i += kLanes) {
    Floats x;
    Floats y;
    Floats z;
    for (size_t lane = 0; lane < kLanes; ++lane) {
      x[lane] = places[i + lane].x;
      y[lane] = places[i + lane].y;
      z[lane] = places[i + lane].z;
    }
    // A point's w is 1, so the fourth product is the row's own fourth.
    const Floats across = ((rows[0].x * x + rows[0].y * y) + (rows[0].z * z + rows[0].w) - 0.5f) * kSubTexels;
    const Floats up = ((rows[1].x * x + rows[1].y * y) + (rows[1].z * z + rows[1].w) - 0.5f) * kSubTexels;
    const Floats depth = (rows[2].x * x + rows[2].y * y) + (rows[2].z * z + rows[2].w);
    for (size_t half = 0; half < kLanes; half += kLanes / 2) {
      const Doubles wideAcross{across[half], across[half + 1], across[half + 2], across[half + 3]};
      const Doubles wideUp{up[half], up[half + 1], up[half + 2], up[half + 3]};
      const Whole snappedAcross = __builtin_convertvector(wideAcross + kRounding - kRounding, Whole);
      const Whole snappedUp = __builtin_convertvector(wideUp + kRounding - kRounding, Whole);
      for (size_t lane = 0; lane < kLanes / 2; ++lane)
        corners[i + half + lane] = {snappedAcross[lane], snappedUp[lane], depth[half + lane]};
    }
  }
  for (; i < places.size(); ++i) {
    const Vec4 point{Vec3(places[i]), 1};
    corners[i] = ShadowCanvas::Snap({glm::dot(rows[0], point), glm::dot(rows[1], point), glm::dot(rows[2], point)});
  }
}

}  // namespace

ShadowMapper::Outline::Outline(const engine::Mesh& mesh) : triangles(mesh.indices), slots(mesh.slots) {
  for (const engine::MeshVertex& vertex : mesh.vertices) corners.emplace_back(vertex.position, vertex.bone);
  for (const engine::Mesh::Range& range : mesh.slots) {
    const auto indices = std::span(mesh.indices).subspan(range.firstIndex, range.indexCount);
    if (indices.empty()) {
      slotCorners.emplace_back(0, 0);
    } else {
      const auto [lowest, highest] = std::ranges::minmax(indices);
      slotCorners.emplace_back(lowest, highest);
    }
  }
}

ShadowMapper::ShadowMapper(int size) : canvases_{ShadowCanvas(size), ShadowCanvas(size)} {}

const ShadowMapper::Outline& ShadowMapper::OutlineOf(const engine::SharedModel& model) {
  auto found = outlines_.find(model);
  if (found == outlines_.end()) found = outlines_.try_emplace(model, engine::BuildMesh(*model)).first;
  return found->second;
}

std::span<const uint16_t> ShadowMapper::Draw(const engine::Frame& frame) {
  std::erase_if(outlines_, [](const auto& entry) { return entry.first.expired(); });
  ShadowCanvas& canvas = canvases_[next_++ % canvases_.size()];
  corners_.clear();
  triangles_.clear();
  // The rows that take a place in the world to the map's window: x and y in texels, the depth from 0 to 1, and w.
  const engine::Mat4& sunProjection = frame.view.value().sunProjection.value();
  const float half = static_cast<float>(canvas.Size()) / 2;
  const Vec4 wRow = glm::row(sunProjection, 3);
  const std::array<Vec4, 4> toWindow{(glm::row(sunProjection, 0) + wRow) * half,
                                     (glm::row(sunProjection, 1) + wRow) * half,
                                     (glm::row(sunProjection, 2) + wRow) * 0.5f, wRow};
  // Those rows, each carried back into the space of a copy or a bone.
  const auto toMap = [&](const engine::AffineRows& toWorld) {
    std::array<Vec4, 4> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = engine::InSpaceOf(toWorld, toWindow[i]);
    return rows;
  };
  const std::span<const engine::AffineRows> bones = frame.bones;
  for (const engine::MeshDraw& draw : frame.shadowCasters) {
    const Outline& outline = OutlineOf(draw.model);
    const engine::Mesh::Range range = outline.slots[draw.slot];
    if (range.indexCount == 0) continue;
    const auto [firstCorner, lastCorner] = outline.slotCorners[draw.slot];
    const auto indices = std::span(outline.triangles).subspan(range.firstIndex, range.indexCount);
    const bool jointed = draw.boneCount > 0;
    for (size_t copy = 0; copy < (jointed ? 1 : draw.instanceCount); ++copy) {
      toMap_.clear();
      if (jointed) {
        for (const engine::AffineRows& bone : bones.subspan(draw.firstBone, draw.boneCount))
          toMap_.push_back(toMap(bone));
      } else {
        toMap_.push_back(toMap(frame.instances[draw.firstInstance + copy].toWorld));
      }
      const auto start = static_cast<uint32_t>(corners_.size());
      const auto places = std::span(outline.corners).subspan(firstCorner, lastCorner - firstCorner + 1);
      if (!jointed && toMap_[0][3] == Vec4{0, 0, 0, 1}) {
        corners_.resize(start + places.size());
        CarryLevel(places, toMap_[0], std::span(corners_).subspan(start));
      } else {
        for (const Vec4& place : places) {
          const size_t bone = jointed ? std::min(static_cast<size_t>(place.w), toMap_.size() - 1) : 0;
          const Vec4 point{Vec3(place), 1};
          const std::array<Vec4, 4>& rows = toMap_[bone];
          const float w = glm::dot(rows[3], point);
          corners_.push_back(ShadowCanvas::Snap(
              Vec3{glm::dot(rows[0], point), glm::dot(rows[1], point), glm::dot(rows[2], point)} / w));
        }
      }
      for (const uint32_t index : indices) triangles_.push_back(index - firstCorner + start);
    }
  }
  canvas.Draw(corners_, triangles_);
  return canvas.Texels();
}

}  // namespace host
