/*
 * Keeps a mesh in GL buffers and draws runs of its triangles, instanced. The constructor records
 * the vertex attributes in the vertex array once, while each draw points the instance attributes
 * at its own first instance. Both `Draw` overloads end in the one that takes a range, which also
 * does the counting.
 */
#include "host/drawing/gpu_mesh.h"

#include "engine/graphics/frame.h"

namespace host {
namespace {

using engine::MeshInstance;
using engine::MeshVertex;

/// An instance is read as so many vectors of four floats, from this location on.
constexpr GLuint kInstanceVectors = 5;
// The vertex attributes take locations 0 to 4, so the instance vectors take 5 to 9.
constexpr GLuint kFirstInstanceLocation = 5;
static_assert(sizeof(MeshInstance) == kInstanceVectors * sizeof(engine::Vec4));

}  // namespace

GpuMesh::GpuMesh(const engine::Mesh& mesh) : slots_(mesh.slots) {
  // The vertex array must be bound first, since it records the index buffer and attributes set
  // below.
  glBindVertexArray(layout_.Name());
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.indices, GL_STATIC_DRAW);
  FillBuffer(GL_ARRAY_BUFFER, vertices_, mesh.vertices, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, glow));
  for (GLuint i = 0; i < kInstanceVectors; ++i) glVertexAttribDivisor(kFirstInstanceLocation + i, 1);
}

void GpuMesh::Draw(size_t slot, const GlBuffer& instances, size_t firstInstance, size_t instanceCount,
                   DrawCounts& counts) const {
  Draw(slots_[slot], instances, firstInstance, instanceCount, counts);
}

void GpuMesh::Draw(const engine::Mesh::Range& range, const GlBuffer& instances, size_t firstInstance,
                   size_t instanceCount, DrawCounts& counts, const GlBuffer* indices) const {
  if (range.indexCount == 0) return;
  glBindVertexArray(layout_.Name());
  // The vertex array remembers its index buffer, so after a draw with foreign `indices` the mesh's
  // own must be bound again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, (indices ? *indices : indices_).Name());
  glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
  for (GLuint i = 0; i < kInstanceVectors; ++i) {
    // With 80 bytes an instance, vector 2 of instance 3 starts at 3 * 80 + 2 * 16 = 272.
    SetAttribute(kFirstInstanceLocation + i, 4, GL_FLOAT, sizeof(MeshInstance),
                 firstInstance * sizeof(MeshInstance) + i * sizeof(engine::Vec4));
  }
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                          BufferOffset(range.firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instanceCount));
  counts.AddCall(range.indexCount / 3 * instanceCount);
}

}  // namespace host
