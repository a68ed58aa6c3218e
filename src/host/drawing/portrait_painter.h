#pragma once

#include <array>
#include <span>

#include "engine/graphics/portrait_atlas.h"
#include "host/drawing/mesh_painter.h"
#include "host/drawing/render_target.h"

namespace host {

/// Renders the portraits that the atlas asks for, and keeps its texture.
class PortraitPainter {
 public:
  PortraitPainter();

  void PaintPortraits(std::span<const engine::PortraitAtlas::Sitting> sittings, MeshPainter& meshes);

 private:
  static constexpr int kLevels = 3;

  void Paint(const engine::SharedModel& model, MeshPainter& meshes) const;
  void Store(glm::ivec2 corner) const;

  GlTexture atlas_;
  /// A portrait is drawn at twice its size, which smooths its edges, and halved for each level of the texture.
  std::array<RenderTarget, kLevels + 1> steps_;
};

}  // namespace host
