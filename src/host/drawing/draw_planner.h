#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/frame.h"
#include "host/drawing/facing.h"
#include "host/drawing/shortcuts.h"

namespace host {

/// The slots of several small meshes made into one, each piece on a bone of its own, to be drawn in one call.
struct GatheredMesh {
  explicit GatheredMesh(engine::Mesh gathered) : mesh(std::move(gathered)), facing(mesh) {}

  engine::Mesh mesh;
  Facing facing;
};

/// The draw calls of a list, as `DrawPlanner` works them out for the drawing thread.
struct DrawPlan {
  struct Call {
    /// What to draw. For a gathering, the surface, and in `firstInstance` the look of its first piece.
    engine::MeshDraw draw;
    std::shared_ptr<const GatheredMesh> gathering;
    size_t firstMatrix = 0;  ///< A gathering's run of `matrices`, one for each piece.
    size_t matrixCount = 0;
    Shortcuts shortcuts;
    std::optional<engine::Mesh::Range> seen;  ///< A run of `seen`; without it the whole slot is drawn.
  };

  std::vector<Call> calls;
  std::vector<uint32_t> seen;  ///< The triangles of the calls that face the viewer.
  std::vector<engine::AffineRows> matrices;

  void Clear() {
    calls.clear();
    seen.clear();
    matrices.clear();
  }
};

/// Works out on the CPU alone how lists of a frame's draws go to the driver, so that it can do so on one thread while
/// another draws the frame before. It keeps what it needs of each model while the model lasts.
class DrawPlanner {
 public:
  /// Pieces in one gathering: each needs a bone.
  static constexpr size_t kGatheringCapacity = 48;

  /// Forgets the models that are gone, and the gatherings that went unused in the last frame. Once a frame.
  void DropUnused();
  /// Plans a list in its order, except that small meshes that look alike are gathered into one draw call where the
  /// first of them stands. Only for lists whose order does not change the picture: opaque things and shadows.
  /// Triangles that turn their backs to the eye, or for shadows to the sun, are left out.
  void Plan(std::span<const engine::MeshDraw> draws, const engine::Frame& frame, DrawPlan& plan);

 private:
  /// What the plans need of one model's mesh; a small mesh is also kept, to be copied into gatherings.
  struct Shape {
    Shape(engine::Mesh mesh, bool kept);

    Facing facing;
    MeshBounds bounds;
    std::vector<engine::Mesh::Range> slots;
    std::optional<engine::Mesh> copy;
  };
  /// One showing of one slot in a gathering.
  struct Piece {
    const engine::MeshDraw* draw;
    size_t instance;
  };
  struct Gathering {
    std::shared_ptr<const GatheredMesh> mesh;
    std::vector<std::weak_ptr<const engine::Model>> models;
    uint64_t lastFrame = 0;
  };
  using GatheringKey = std::vector<std::pair<const engine::Model*, size_t>>;

  const Shape& ShapeOf(const engine::SharedModel& model);
  /// Whether a draw is small enough to join a gathering.
  bool Gathers(const engine::MeshDraw& draw);
  /// Whether two showings differ in nothing but where they stand.
  bool LooksAlike(const Piece& piece, const Piece& other) const;
  /// Pieces that are all showings of one draw are drawn as that draw.
  static std::optional<engine::MeshDraw> AsOneDraw(std::span<const Piece> pieces);
  const Gathering& GatheringOf(std::span<const Piece> pieces);
  void AddDraw(const engine::MeshDraw& draw);
  void AddGathering(std::span<const Piece> pieces);
  /// The triangles of a range that face the viewers in `viewers_`, appended to the plan, or none if all of it must
  /// be drawn.
  std::optional<engine::Mesh::Range> AppendSeen(const Facing& facing, const engine::Mesh::Range& range, bool byBone);
  engine::Vec4 WorldViewer(engine::Surface surface) const;

  std::map<std::weak_ptr<const engine::Model>, Shape, std::owner_less<>> shapes_;
  std::map<GatheringKey, Gathering> gatherings_;
  uint64_t frameNumber_ = 0;
  // Of the list being planned.
  const engine::Frame* frame_ = nullptr;
  DrawPlan* plan_ = nullptr;
  ShortcutFinder shortcuts_;
  std::vector<engine::Vec4> viewers_;
};

}  // namespace host
