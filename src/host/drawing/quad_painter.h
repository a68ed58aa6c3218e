#pragma once

#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/glyph_atlas.h"
#include "host/drawing/draw_counts.h"
#include "host/drawing/shader_program.h"

namespace host {

/// Draws a `DrawList` into the bound framebuffer, and keeps the texture of the glyph atlas.
class QuadPainter {
 public:
  explicit QuadPainter(DrawCounts& counts);

  /// Writes the fields that the glyph atlas has taken in into its texture.
  void UploadGlyphs(std::span<const engine::GlyphAtlas::Upload> uploads);
  void Draw(const engine::DrawList& list, const engine::Mat4& projection);

 private:
  void ReserveIndices(size_t quadCount);

  DrawCounts& counts_;
  ShaderProgram boxesOnly_;
  ShaderProgram glyphs_;
  ShaderProgram textured_;
  GlTexture glyphAtlas_;
  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  size_t indexedQuads_ = 0;
};

}  // namespace host
