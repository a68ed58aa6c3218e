#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "host/drawing/draw_counts.h"
#include "host/drawing/gl_object.h"

namespace host {

/// A mesh in the driver's memory.
class GpuMesh {
 public:
  explicit GpuMesh(const engine::Mesh& mesh);

  /// Draws one slot with the program in use, once for each of a run of `MeshInstance`s in a buffer.
  void Draw(size_t slot, const GlBuffer& instances, size_t firstInstance, size_t instanceCount,
            DrawCounts& counts) const;
  /// The same for a run of indices, which may span several slots, from the mesh's own or from `indices`.
  void Draw(const engine::Mesh::Range& range, const GlBuffer& instances, size_t firstInstance, size_t instanceCount,
            DrawCounts& counts, const GlBuffer* indices = nullptr) const;
  uint32_t IndexCount(size_t slot) const { return slots_[slot].indexCount; }
  const engine::Mesh::Range& Slot(size_t slot) const { return slots_[slot]; }

 private:
  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::vector<engine::Mesh::Range> slots_;
};

}  // namespace host
