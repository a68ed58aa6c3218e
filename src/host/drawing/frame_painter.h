#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/graphics/frame.h"
#include "host/drawing/frame_planner.h"
#include "host/drawing/mesh_painter.h"
#include "host/drawing/portrait_painter.h"
#include "host/drawing/quad_painter.h"

namespace host {

/// Draws a `Frame`, pass by pass.
class FramePainter {
 public:
  FramePainter(int shadowMapSize, ShadowDrawing shadows);

  /// With the frame's plan from a `FramePlanner` of the same shadow drawing.
  DrawCounts Paint(const engine::Frame& frame, const FramePlan& plan, GLuint framebuffer, glm::ivec2 size);

 private:
  void PaintShadows(const FramePlan& plan);
  void PaintWorld(const engine::Frame& frame, const FramePlan& plan);

  DrawCounts counts_;
  MeshPainter meshes_{counts_};
  QuadPainter quads_{counts_};
  PortraitPainter portraits_;
  /// The driver holds on to a texture for a few frames after a picture reads it, and writing one that it holds makes
  /// this thread wait: maps drawn here are handed over into each of these by turns.
  static constexpr size_t kHandedMaps = 4;

  int shadowMapSize_;
  ShadowDrawing shadows_;
  GlTexture shadowMap_;
  GlFramebuffer shadowFramebuffer_;
  std::array<GlTexture, kHandedMaps> handedMaps_;
  size_t nextHanded_ = 0;
};

}  // namespace host
