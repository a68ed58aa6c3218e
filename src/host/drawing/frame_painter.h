#pragma once

#include "engine/graphics/frame.h"
#include "host/drawing/mesh_painter.h"
#include "host/drawing/portrait_painter.h"
#include "host/drawing/quad_painter.h"

namespace host {

/// Draws a `Frame`, pass by pass.
class FramePainter {
 public:
  explicit FramePainter(int shadowMapSize);

  DrawCounts Paint(const engine::Frame& frame, GLuint framebuffer, glm::ivec2 size);

 private:
  void PaintShadows(const engine::Frame& frame);
  void PaintWorld(const engine::Frame& frame);

  DrawCounts counts_;
  MeshPainter meshes_{counts_};
  QuadPainter quads_{counts_};
  PortraitPainter portraits_;
  int shadowMapSize_;
  GlTexture shadowMap_;
  GlFramebuffer shadowFramebuffer_;
};

}  // namespace host
