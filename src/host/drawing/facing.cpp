#include "host/drawing/facing.h"

#include <algorithm>

namespace host {
namespace {

using engine::Vec3;
using engine::Vec4;

/// How far behind a face a viewer must stand before the face is left out: a distance in units of the mesh, or for a
/// direction the cosine of the angle past edge-on.
constexpr float kBehind = 1e-3f;
/// Triangles this close to one plane are taken as one face.
constexpr float kSamePlane = 1e-5f;

Vec4 PlaneOf(const Vec3& a, const Vec3& b, const Vec3& c) {
  // Meshes are wound so that this points out of the front.
  const Vec3 normal = glm::cross(b - a, c - a);
  const float length = glm::length(normal);
  // A triangle without area has no back to turn away.
  if (!(length > 0)) return Vec4{0};
  return {normal / length, glm::dot(normal / length, a)};
}

bool Sees(const Vec4& viewer, const Vec4& plane) {
  return glm::dot(Vec3(plane), Vec3(viewer)) - plane.w * viewer.w > -kBehind;
}

}  // namespace

Facing::Facing(const engine::Mesh& mesh) : indices_(mesh.indices) {
  std::vector<uint32_t> slotStarts;
  for (const engine::Mesh::Range& slot : mesh.slots) slotStarts.push_back(slot.firstIndex);
  for (uint32_t first = 0; first + 3 <= indices_.size(); first += 3) {
    const engine::MeshVertex& a = mesh.vertices[indices_[first]];
    const Vec4 plane =
        PlaneOf(a.position, mesh.vertices[indices_[first + 1]].position, mesh.vertices[indices_[first + 2]].position);
    const bool startsSlot = std::ranges::binary_search(slotStarts, first);
    if (!faces_.empty() && !startsSlot && faces_.back().bone == a.bone && plane != Vec4{0} &&
        glm::all(glm::lessThanEqual(glm::abs(faces_.back().plane - plane), Vec4{kSamePlane}))) {
      faces_.back().indexCount += 3;
    } else {
      faces_.push_back({first, 3, plane, a.bone});
    }
  }
}

Vec4 Facing::Viewer(const engine::AffineRows& toWorld, const Vec4& inWorld) {
  const engine::Mat4 matrix = glm::transpose(engine::Mat4(toWorld[0], toWorld[1], toWorld[2], Vec4{0, 0, 0, 1}));
  // A mirrored copy turns its triangles round.
  const float turn = glm::determinant(glm::mat3(matrix)) < 0 ? -1.0f : 1.0f;
  return turn * (glm::inverse(matrix) * inWorld);
}

void Facing::AppendSeen(const engine::Mesh::Range& range, std::span<const Vec4> viewers, bool byBone,
                        std::vector<uint32_t>& indices) const {
  const uint32_t end = range.firstIndex + range.indexCount;
  auto face = std::ranges::lower_bound(faces_, range.firstIndex, {}, &Face::firstIndex);
  // Faces that are seen one after another are copied in one go.
  uint32_t runStart = 0;
  uint32_t runEnd = 0;
  const auto flush = [&] {
    indices.insert(indices.end(), indices_.begin() + runStart, indices_.begin() + runEnd);
    runStart = runEnd = 0;
  };
  for (; face != faces_.end() && face->firstIndex < end; ++face) {
    const bool seen = byBone
                          ? face->bone >= viewers.size() || Sees(viewers[face->bone], face->plane)
                          : std::ranges::any_of(viewers, [&](const Vec4& viewer) { return Sees(viewer, face->plane); });
    if (!seen) continue;
    if (face->firstIndex != runEnd) {
      flush();
      runStart = face->firstIndex;
    }
    runEnd = face->firstIndex + face->indexCount;
  }
  flush();
}

}  // namespace host
