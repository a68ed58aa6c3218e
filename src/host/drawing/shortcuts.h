#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh.h"

namespace host {

/// A surface looks for its shadow a little way above itself, so that it does not shade itself.
inline constexpr float kShadowOffset = 0.9f * engine::Frame::kShadowMapWidth / engine::Frame::kShadowMapSize;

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

/// The boxes around each slot of a mesh, and around the corners that each bone carries, in the mesh's own space.
struct MeshBounds {
  explicit MeshBounds(const engine::Mesh& mesh);

  std::vector<engine::Bounds> slots;
  std::vector<std::optional<engine::Bounds>> bones;
};

/// Finds the shortcuts of the draws of one view.
class ShortcutFinder {
 public:
  ShortcutFinder() = default;
  explicit ShortcutFinder(const engine::View& view);

  /// Those of a draw of a mesh with these bounds, whose showings and bones are in the frame's lists.
  Shortcuts Of(const engine::MeshDraw& draw, const MeshBounds& bounds, std::span<const engine::MeshInstance> instances,
               std::span<const engine::AffineRows> bones) const;
  /// Those of one part of a draw, a showing, a piece or a bone, whose box `toWorld` carries into the world.
  Shortcuts Of(const engine::Bounds& box, const engine::AffineRows& toWorld, const engine::MeshInstance& look) const;

 private:
  /// The rows of the sun's projection that give the place across the shadow map; empty while it has none.
  std::vector<engine::Vec4> sunRows_;
  engine::Vec4 depthRow_{0};  ///< Of the view's projection, that gives the distance in front of the eye.
  float fogStart_ = 0;
};

}  // namespace host
