#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/frustum.h"

namespace engine {

class Camera;
class Drawable;
class ModelRenderer;
class Renderer;

/// Turns the scene into a `Frame`: skips what is out of view, gathers equal meshes into one draw, and sorts.
class FrameBuilder {
 public:
  /// The scene as it stands, through the main camera. The result lasts until the call after next, so that one frame
  /// can be drawn while the next is built.
  const Frame& Build();

  // For drawables.

  const Pose& Eye() const { return eye_; }
  /// Where the feet of the camera's subject are.
  const std::optional<Vec3>& Subject() const { return subject_; }
  bool Sees(const Bounds& bounds) const { return frustum_.Touches(bounds); }
  /// `bones` is empty for a rigid model, and starts with the object's own matrix for a jointed one.
  void AddModel(const ModelRenderer& renderer, std::span<const Mat4> bones);
  /// Asks for a call of `Paint`, after those for everything deeper.
  void AddFlat(const Drawable& drawable, float depth) { flats_.push_back({&drawable, depth}); }
  /// The same for a renderer, if it is in view.
  void AddFlat(const Renderer& renderer);

 private:
  /// One slot of one renderer.
  struct Piece {
    const SharedModel* model;
    size_t slot;
    Surface surface;
    size_t firstBone;
    size_t boneCount;
    float depth;
    MeshInstance instance;
    bool twoSided = false;

    /// Pieces with the same key can share a draw call.
    auto Key() const { return std::tuple(model->get(), slot, surface, boneCount, firstBone, twoSided); }
  };
  struct Flat {
    const Drawable* drawable;
    float depth;
  };

  void BuildWorld(const Camera& camera);
  void PaintOverlay();
  bool IsWithin(float distance, const Bounds& bounds) const;
  Bounds ShadowReach(const Bounds& bounds) const;
  bool SeesShadowOf(const ModelRenderer& renderer, const Bounds& bounds) const;
  /// A piece, where it stands nearest first, and where the nearest piece with its key stands.
  struct Ranked {
    uint32_t index;
    uint32_t place;
    uint32_t rank;
  };

  /// Puts the indices of the pieces in `order_`, by depth, and in their order where the depth is the same.
  void SortByDepth(const std::vector<Piece>& pieces, bool farthestFirst);
  /// Makes one draw of each run of pieces with the same key, in `order_`.
  void EmitDraws(std::vector<Piece>& pieces, std::vector<MeshDraw>& draws);
  void EmitNearestFirst(std::vector<Piece>& pieces, std::vector<MeshDraw>& draws);

  std::array<Frame, 2> frames_;
  Frame* frame_ = &frames_[1];  ///< The one being built, or last built.
  Pose eye_;
  std::optional<Vec3> subject_;
  Frustum frustum_;
  Frustum sunFrustum_;
  std::vector<Piece> shadowCasters_;
  std::vector<Piece> opaque_;
  std::vector<Piece> translucent_;
  std::vector<Flat> flats_;
  // Kept between frames, so that sorting allocates nothing.
  std::vector<uint32_t> order_;
  std::vector<Ranked> ranked_;
};

}  // namespace engine
