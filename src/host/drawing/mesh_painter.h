#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>

#include "engine/graphics/frame.h"
#include "host/drawing/gpu_mesh.h"
#include "host/drawing/shader_program.h"

namespace host {

/// Draws models and the sky into the bound framebuffer. Meshes and programs are made when they are first needed.
class MeshPainter {
 public:
  explicit MeshPainter(DrawCounts& counts) : counts_(counts) {}

  /// Hands over what the draws that follow refer to. `bones` must last until they are done.
  void Begin(const engine::View& view, std::span<const engine::MeshInstance> instances,
             std::span<const engine::AffineRows> bones = {});
  void Draw(const engine::MeshDraw& draw);
  /// Fills what nothing has been drawn over. It leaves blending on.
  void DrawSky(const engine::View& view);
  /// Frees the meshes of models that are gone.
  void DropUnusedMeshes();

 private:
  const ShaderProgram& UseProgram(engine::Surface surface, bool jointed);

  DrawCounts& counts_;
  std::map<std::tuple<engine::Surface, bool, bool>, ShaderProgram> programs_;
  std::map<std::weak_ptr<const engine::Model>, GpuMesh, std::owner_less<>> meshes_;
  GlBuffer view_;
  GlBuffer instances_;
  std::span<const engine::AffineRows> bones_;
  bool shadowed_ = false;

  std::optional<GpuMesh> sky_;
  engine::Environment skyEnvironment_;
  GlBuffer skyInstance_;
};

}  // namespace host
