#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/graphics/frame.h"
#include "host/drawing/mesh_painter.h"
#include "host/drawing/portrait_painter.h"
#include "host/drawing/quad_painter.h"

namespace host {

/// Who draws the shadow map: the driver, or this process on the CPU.
enum class ShadowDrawing { ByDriver, Here };

/// Draws a `Frame`, pass by pass.
class FramePainter {
 public:
  FramePainter(int shadowMapSize, ShadowDrawing shadows);

  /// Where the shadow map is drawn here, `shadowMap` holds the frame's, as `ShadowMapper` draws it.
  DrawCounts Paint(const engine::Frame& frame, std::span<const uint16_t> shadowMap, GLuint framebuffer,
                   glm::ivec2 size);

 private:
  void PaintShadows(const engine::Frame& frame, std::span<const uint16_t> shadowMap);
  void PaintWorld(const engine::Frame& frame);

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
