#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/model.h"
#include "engine/graphics/portrait_atlas.h"

namespace engine {

/// The first three rows of a matrix that does not project.
using AffineRows = glm::mat3x4;

inline AffineRows RowsOf(const Mat4& matrix) { return AffineRows(glm::transpose(matrix)); }

/// A row of a matrix that takes places in the world, carried back into the space that `toWorld` takes into the world.
inline Vec4 InSpaceOf(const AffineRows& toWorld, const Vec4& row) {
  return row.x * toWorld[0] + row.y * toWorld[1] + row.z * toWorld[2] + Vec4{0, 0, 0, row.w};
}

/// One showing of one slot of a model, as the shader reads it.
struct MeshInstance {
  AffineRows toWorld{1};
  Vec4 color{1};
  Vec2 uvScale{1};
  float tiles = 0;
  float fog = 1;

  static MeshInstance Of(const Material& material, const PropertyBlock& overrides, const Mat4& toWorld);
};

/// The ways to shade a mesh; each is a program of its own.
enum class Surface : uint8_t { Lit, Tiled, Unlit, Water, ShadowCaster };

Surface SurfaceOf(const Material& material);

/// One draw call.
struct MeshDraw {
  SharedModel model;
  size_t slot = 0;
  Surface surface = Surface::Lit;
  size_t firstInstance = 0;
  size_t instanceCount = 1;
  size_t firstBone = 0;
  size_t boneCount = 0;   ///< Zero for a rigid model.
  bool twoSided = false;  ///< For translucent water that the camera is inside.
};

/// From where the world is seen, and in what light.
struct View {
  Mat4 viewProjection{1};
  Vec3 eye{0};
  float farPlane = 1;
  Environment environment;
  std::optional<Mat4> sunProjection;  ///< Into the shadow map, when there is one.
  Vec3 lampPosition{0};
  float lampRange = 1;
  Color lampLight = kClear;
  float time = 0;  ///< Seconds, for water.
};

/// All that the host needs to draw one frame, in the order in which it is drawn.
struct Frame {
  static constexpr float kWorldFringe = 0.03f;
  static constexpr int kShadowMapSize = 1024;   ///< Or a multiple of it.
  static constexpr float kShadowMapWidth = 56;  ///< In the world.

  std::optional<View> view;  ///< None without a camera.
  std::vector<MeshInstance> instances;
  std::vector<AffineRows> bones;

  std::vector<MeshDraw> shadowCasters;
  std::vector<MeshDraw> opaque;  ///< From near to far.
  DrawList blobShadows{kWorldFringe, DrawList::Units::World};
  std::vector<MeshDraw> translucent;                     ///< From far to near.
  DrawList flats{kWorldFringe, DrawList::Units::World};  ///< Signs, particles and lines, from far to near.
  DrawList overlay;

  /// What the atlases have taken in since the last frame, for their textures.
  std::vector<GlyphAtlas::Upload> newGlyphs;
  std::vector<PortraitAtlas::Sitting> newPortraits;

  void Clear();
};

}  // namespace engine
