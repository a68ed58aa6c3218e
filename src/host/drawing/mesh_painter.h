#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/graphics/frame.h"
#include "host/drawing/facing.h"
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
  /// Draws a list in its order, except that small meshes that look alike are gathered into one draw call where the
  /// first of them stands. Only for lists whose order does not change the picture: opaque things and shadows.
  /// Triangles that turn their backs to the eye, or for shadows to the sun, are not handed to the driver.
  void DrawGathered(std::span<const engine::MeshDraw> draws);
  /// Fills what nothing has been drawn over. It leaves blending on.
  void DrawSky(const engine::View& view);
  /// Frees the meshes of models that are gone.
  void DropUnusedMeshes();

 private:
  /// The boxes around each slot of a mesh, and around the corners that each bone carries, in the mesh's own space.
  struct MeshBounds {
    explicit MeshBounds(const engine::Mesh& mesh);

    std::vector<engine::Bounds> slots;
    std::vector<std::optional<engine::Bounds>> bones;
  };
  /// A model in the driver's memory; a small one is also kept here, to be copied into gatherings.
  struct Meshes {
    Meshes(engine::Mesh mesh, bool kept)
        : gpu(mesh), facing(mesh), bounds(mesh), copy(kept ? std::optional(std::move(mesh)) : std::nullopt) {}

    GpuMesh gpu;
    Facing facing;
    MeshBounds bounds;
    std::optional<engine::Mesh> copy;
  };
  /// One showing of one slot in a gathering.
  struct Piece {
    const engine::MeshDraw* draw;
    size_t instance;
  };
  /// One mesh made of many, each piece on a bone of its own.
  struct Gathering {
    Gathering(const engine::Mesh& mesh, std::vector<std::weak_ptr<const engine::Model>> pieceModels)
        : gpu(mesh), facing(mesh), models(std::move(pieceModels)) {}

    GpuMesh gpu;
    Facing facing;
    std::vector<std::weak_ptr<const engine::Model>> models;
    uint64_t lastFrame = 0;
  };
  using GatheringKey = std::vector<std::pair<const engine::Model*, size_t>>;
  /// One draw call of a list: a draw, or pieces, drawn as one draw where they are all showings of one, else as a
  /// gathering. `seen` is its run of `seenIndices_`.
  struct Call {
    const engine::MeshDraw* draw = nullptr;
    std::span<const Piece> pieces;
    Gathering* gathering = nullptr;
    std::optional<engine::Mesh::Range> seen;
  };

  /// What a draw can leave out of its shading without changing a pixel.
  struct Shortcuts {
    static Shortcuts All() { return {true, true}; }
    /// Keeps only what `part` allows too.
    void Keep(const Shortcuts& part) {
      beyondShadowMap = beyondShadowMap && part.beyondShadowMap;
      clearOfFog = clearOfFog && part.clearOfFog;
    }
    auto operator<=>(const Shortcuts&) const = default;

    bool beyondShadowMap = false;  ///< All of it lies outside the square that the shadow map covers.
    bool clearOfFog = false;       ///< All of it is nearer than the fog, or takes none of it.
  };

  const ShaderProgram& UseProgram(engine::Surface surface, bool jointed, Shortcuts shortcuts);
  /// Whether a surface looks into the shadow map.
  bool Shadowed(engine::Surface surface) const;
  Shortcuts ShortcutsOf(const engine::MeshDraw& draw);
  Shortcuts ShortcutsOf(std::span<const Piece> pieces);
  /// Those of one part of a draw, a showing, a piece or a bone, whose box `toWorld` carries into the world.
  Shortcuts ShortcutsOf(const engine::Bounds& box, const engine::AffineRows& toWorld,
                        const engine::MeshInstance& look) const;
  Meshes& MeshesOf(const engine::SharedModel& model);
  /// Whether a draw is small enough to join a gathering.
  bool Gathers(const engine::MeshDraw& draw);
  /// Whether two showings differ in nothing but where they stand.
  bool LooksAlike(const Piece& piece, const Piece& other) const;
  void Draw(const engine::MeshDraw& draw, const std::optional<engine::Mesh::Range>& seen);
  /// Pieces that are all showings of one draw are drawn as that draw.
  static std::optional<engine::MeshDraw> AsOneDraw(std::span<const Piece> pieces);
  void DrawGathering(std::span<const Piece> pieces, const Gathering& gathering,
                     const std::optional<engine::Mesh::Range>& seen);
  Gathering& GatheringOf(std::span<const Piece> pieces);
  /// Picks out the triangles of each call that face the viewer, and hands them to the driver in one buffer.
  void FindSeen(std::span<Call> calls);
  std::optional<engine::Mesh::Range> FindSeen(const engine::MeshDraw& draw);
  std::optional<engine::Mesh::Range> FindSeen(std::span<const Piece> pieces, const Gathering& gathering);
  /// Appends the triangles of a range that face the viewers in `viewers_`, or tells that all of it must be drawn.
  std::optional<engine::Mesh::Range> AppendSeen(const Facing& facing, const engine::Mesh::Range& range, bool byBone);
  engine::Vec4 WorldViewer(engine::Surface surface) const;

  DrawCounts& counts_;
  /// By surface, jointed, shadowed and shortcuts.
  std::map<std::tuple<engine::Surface, bool, bool, Shortcuts>, ShaderProgram> programs_;
  std::map<std::weak_ptr<const engine::Model>, Meshes, std::owner_less<>> meshes_;
  std::map<GatheringKey, Gathering> gatherings_;
  uint64_t frameNumber_ = 0;
  std::span<const engine::MeshInstance> instanceList_;
  std::vector<engine::AffineRows> pieceMatrices_;
  engine::Vec3 eye_{0};
  engine::Vec3 towardsSun_{0, 1, 0};
  std::vector<engine::Vec4> viewers_;
  std::vector<uint32_t> seenList_;
  GlBuffer seenIndices_;
  GlBuffer view_;
  GlBuffer instances_;
  std::span<const engine::AffineRows> bones_;
  bool shadowed_ = false;
  /// The rows of the sun's projection that give the place across the shadow map; empty while it has none.
  std::vector<engine::Vec4> sunRows_;
  engine::Vec4 depthRow_{0};  ///< Of the view's projection, that gives the distance in front of the eye.
  float fogStart_ = 0;

  std::optional<GpuMesh> sky_;
  std::vector<engine::Mesh::Range> skySlots_;
  std::vector<engine::Bounds> skyBounds_;  ///< Of each slot, about the origin.
  engine::Environment skyEnvironment_;
  GlBuffer skyInstance_;
};

}  // namespace host
