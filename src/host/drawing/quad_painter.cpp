/*
 * Draws the batches of a list as indexed quads from one vertex buffer, picking for each batch a
 * shader with no more texture lookups than it needs. The vertices are replaced at each draw that
 * has batches, while the indices, alike for every list, are rebuilt only when a list outgrows
 * them.
 */
#include "host/drawing/quad_painter.h"

#include <bit>

#include "engine/core/shared.h"
#include "engine/graphics/glyph_atlas.h"
#include "host/drawing/quad_shader.h"

namespace host {
namespace {

using engine::GlyphAtlas;
using engine::QuadVertex;

constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void SetClip(const std::optional<engine::Rect>& clip) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  // The two corners are rounded, not the size, so clips that share an edge still meet: 10.4 to
  // 20.6 becomes 10 to 21, 11 pixels wide.
  const glm::ivec2 min = glm::round(clip->min);
  const glm::ivec2 size = glm::ivec2(glm::round(clip->max)) - min;
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

QuadPainter::QuadPainter(DrawCounts& counts)
    : counts_(counts),
      boxesOnly_(kQuadShader, ""),
      glyphs_(kQuadShader, "#define TEXTURED\n"),
      textured_(kQuadShader, "#define TEXTURED\n#define PORTRAITS\n") {
  engine::Shared<GlyphAtlas>() = {};  // What it holds went to some other texture.
  AllocateTexture(glyphAtlas_, kGlyphUnit, GL_R8, GlyphAtlas::kWidth, GlyphAtlas::kHeight);

  glBindVertexArray(layout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  // An attribute starts at the named field and may run on into those after it, so the order of the
  // fields in QuadVertex matters.
  SetAttribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
  SetAttribute(1, 4, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, local));
  SetAttribute(2, 4, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, kind));
  SetAttribute(3, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, softness));
  SetAttribute(4, 4, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, color));
  SetAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, borderColor));
}

void QuadPainter::UploadGlyphs(std::span<const GlyphAtlas::Upload> uploads) {
  glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
  // Rows of one-byte texels follow each other without padding; the default alignment of 4 would
  // skew fields whose width is no multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto& [x, y, field] : uploads) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE, field.levels.data());
  }
}

void QuadPainter::Draw(const engine::DrawList& list, const engine::Mat4& projection) {
  if (list.Batches().empty()) return;
  glBindVertexArray(layout_.Name());
  FillBuffer(GL_ARRAY_BUFFER, vertices_, list.Vertices(), GL_STREAM_DRAW);
  ReserveIndices(list.Vertices().size() / 4);

  // Depth writes stay off after this call, until BeginPicture turns them on again.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const engine::DrawList::Batch& batch : list.Batches()) {
    const ShaderProgram& program = batch.portraits ? textured_ : batch.textured ? glyphs_ : boxesOnly_;
    program.Use();
    // Uniforms belong to a program, so each one used needs the projection.
    glUniformMatrix4fv(program.Uniform("projection"), 1, GL_FALSE, &projection[0].x);
    SetClip(batch.clip);
    // The offset is in bytes: six indices of 4 bytes make 24 a quad, so quad 10 starts at 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kQuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstQuad * sizeof(kQuadIndices)));
    counts_.AddCall(batch.quadCount * 2);
  }
  // A scissor left on would also cut later clears and blits.
  SetClip(std::nullopt);
  glEnable(GL_CULL_FACE);
}

void QuadPainter::ReserveIndices(size_t quadCount) {
  if (quadCount <= indexedQuads_) return;
  // Rounding up to a power of two keeps a slowly growing list from refilling the buffer each time:
  // 100 quads reserve 128.
  indexedQuads_ = std::bit_ceil(quadCount);
  std::vector<uint32_t> indices;
  for (uint32_t quad = 0; quad < indexedQuads_; ++quad) {
    for (const uint32_t corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  // The vertex array remembers its index buffer, so `layout_` must be bound here, as Draw sees to.
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

}  // namespace host
