#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh.h"

namespace host {

/// The flat faces of a mesh. The driver shades every corner that it is given before it turns away the triangles
/// whose backs are seen, so those are left out here first, at the cost of a test a face.
class Facing {
 public:
  explicit Facing(const engine::Mesh& mesh);

  /// The eye (w = 1), or the way towards the sun (w = 0), in the space of a mesh drawn with `toWorld`, such that
  /// whatever faces it shows its front.
  static engine::Vec4 Viewer(const engine::AffineRows& toWorld, const engine::Vec4& inWorld);

  /// Appends the indices of the triangles of `range` whose fronts some viewer may see. With `byBone`, a face is seen
  /// by the viewer of its bone; otherwise by any of them, as when one draw shows several copies.
  void AppendSeen(const engine::Mesh::Range& range, std::span<const engine::Vec4> viewers, bool byBone,
                  std::vector<uint32_t>& indices) const;
  /// All of the mesh's triangles, in its order.
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  /// Triangles that follow each other in one plane, on one bone.
  struct Face {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    engine::Vec4 plane{0};  ///< The unit normal of the front, and its distance from the origin.
    uint8_t bone = 0;
  };

  std::vector<uint32_t> indices_;
  std::vector<Face> faces_;
};

}  // namespace host
