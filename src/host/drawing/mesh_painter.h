#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/graphics/frame.h"
#include "host/drawing/draw_planner.h"
#include "host/drawing/gpu_mesh.h"
#include "host/drawing/shader_program.h"
#include "host/drawing/shortcuts.h"

namespace host {

/// Draws models and the sky into the bound framebuffer. Meshes and programs are made when they are first needed.
class MeshPainter {
 public:
  explicit MeshPainter(DrawCounts& counts) : counts_(counts) {}

  /// Hands over what the draws that follow refer to. `bones` must last until they are done.
  void Begin(const engine::View& view, std::span<const engine::MeshInstance> instances,
             std::span<const engine::AffineRows> bones = {});
  void Draw(const engine::MeshDraw& draw);
  /// Draws the calls of a plan made for the view begun, in their order.
  void Draw(const DrawPlan& plan);
  /// Fills what nothing has been drawn over. It leaves blending on.
  void DrawSky(const engine::View& view);
  /// Frees the meshes of models and gatherings that are gone.
  void DropUnusedMeshes();

 private:
  /// A model in the driver's memory.
  struct Meshes {
    explicit Meshes(const engine::Mesh& mesh) : gpu(mesh), bounds(mesh) {}

    GpuMesh gpu;
    MeshBounds bounds;
  };

  const ShaderProgram& UseProgram(engine::Surface surface, bool jointed, Shortcuts shortcuts);
  /// Whether a surface looks into the shadow map.
  bool Shadowed(engine::Surface surface) const;
  Meshes& MeshesOf(const engine::SharedModel& model);
  const GpuMesh& GpuMeshOf(const std::shared_ptr<const GatheredMesh>& gathering);
  /// A draw of the frame's, of its whole slot or of a run of the seen indices.
  void Draw(const engine::MeshDraw& draw, const Shortcuts& shortcuts, const std::optional<engine::Mesh::Range>& seen);

  DrawCounts& counts_;
  /// By surface, jointed, shadowed and shortcuts.
  std::map<std::tuple<engine::Surface, bool, bool, Shortcuts>, ShaderProgram> programs_;
  std::map<std::weak_ptr<const engine::Model>, Meshes, std::owner_less<>> meshes_;
  std::map<std::weak_ptr<const GatheredMesh>, GpuMesh, std::owner_less<>> gathered_;
  std::span<const engine::MeshInstance> instanceList_;
  std::span<const engine::AffineRows> bones_;
  ShortcutFinder shortcuts_;
  GlBuffer seenIndices_;
  GlBuffer view_;
  GlBuffer instances_;
  bool shadowed_ = false;

  std::optional<GpuMesh> sky_;
  std::vector<engine::Mesh::Range> skySlots_;
  std::vector<engine::Bounds> skyBounds_;  ///< Of each slot, about the origin.
  engine::Environment skyEnvironment_;
  GlBuffer skyInstance_;
};

}  // namespace host
