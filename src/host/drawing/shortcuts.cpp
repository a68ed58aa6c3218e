#include "host/drawing/shortcuts.h"

#include <glm/gtc/matrix_access.hpp>

namespace host {
namespace {

using engine::Surface;
using engine::Vec3;
using engine::Vec4;

/// The shader moves a surface by its unit normal and the unit way towards the sun, each times the offset.
constexpr float kLongestShadowShift = 2 * kShadowOffset;
/// Room for the rounding of the driver's sums: in the shadow map's units (1 is its edge), and in the world's.
constexpr float kShadowMapMargin = 1e-3f;
constexpr float kFogMargin = 1e-2f;

/// The least and the most of a row of a matrix times the corners of a box, carried into the world by `toWorld`.
std::pair<float, float> Across(const engine::Bounds& box, const engine::AffineRows& toWorld, const Vec4& row) {
  const Vec4 inMesh = engine::InSpaceOf(toWorld, row);
  const float middle = glm::dot(Vec3(inMesh), box.Centre()) + inMesh.w;
  const float reach = glm::dot(glm::abs(Vec3(inMesh)), box.Size() * 0.5f);
  return {middle - reach, middle + reach};
}

}  // namespace

MeshBounds::MeshBounds(const engine::Mesh& mesh) {
  for (const engine::Mesh::Range& range : mesh.slots) {
    const auto indices = std::span(mesh.indices).subspan(range.firstIndex, range.indexCount);
    std::optional<engine::Bounds> box;
    for (const uint32_t index : indices) {
      const Vec3 point = mesh.vertices[index].position;
      box = box ? box->Merged({point, point}) : engine::Bounds{point, point};
    }
    slots.push_back(box.value_or(engine::Bounds{}));
  }
  for (const engine::MeshVertex& vertex : mesh.vertices) {
    if (vertex.bone >= bones.size()) bones.resize(vertex.bone + 1);
    std::optional<engine::Bounds>& box = bones[vertex.bone];
    box = box ? box->Merged({vertex.position, vertex.position}) : engine::Bounds{vertex.position, vertex.position};
  }
}

ShortcutFinder::ShortcutFinder(const engine::View& view)
    : depthRow_(glm::row(view.viewProjection, 3)), fogStart_(view.environment.fogStart) {
  // Only a projection without perspective keeps a box's place in the map between those of its corners as below.
  if (view.sunProjection && glm::row(*view.sunProjection, 3) == Vec4{0, 0, 0, 1})
    sunRows_ = {glm::row(*view.sunProjection, 0), glm::row(*view.sunProjection, 1)};
}

Shortcuts ShortcutFinder::Of(const engine::MeshDraw& draw, const MeshBounds& bounds,
                             std::span<const engine::MeshInstance> instances,
                             std::span<const engine::AffineRows> bones) const {
  // Water moves its corners in the shader, away from the mesh's box.
  if (draw.surface == Surface::Water || draw.surface == Surface::ShadowCaster) return {};
  Shortcuts shortcuts = Shortcuts::All();
  if (draw.boneCount > 0) {
    if (bounds.bones.size() > draw.boneCount) return {};
    for (size_t bone = 0; bone < bounds.bones.size(); ++bone) {
      if (bounds.bones[bone])
        shortcuts.Keep(Of(*bounds.bones[bone], bones[draw.firstBone + bone], instances[draw.firstInstance]));
    }
  } else {
    for (const engine::MeshInstance& instance : instances.subspan(draw.firstInstance, draw.instanceCount))
      shortcuts.Keep(Of(bounds.slots[draw.slot], instance.toWorld, instance));
  }
  return shortcuts;
}

Shortcuts ShortcutFinder::Of(const engine::Bounds& box, const engine::AffineRows& toWorld,
                             const engine::MeshInstance& look) const {
  // Whatever the shader works out at the corners and blends across a triangle lies between its values at the
  // corners, and those lie within what the box allows, plus some room for rounding.
  Shortcuts shortcuts;
  for (const Vec4& row : sunRows_) {
    // The shader looks into the map from a little way off the surface.
    const auto [least, most] = Across(box, toWorld, row);
    const float shift = glm::length(Vec3(row)) * kLongestShadowShift + kShadowMapMargin;
    // Beyond one edge of the map the shader's nearEdge is 1 all over.
    shortcuts.beyondShadowMap = shortcuts.beyondShadowMap || least - shift >= 1 || most + shift <= -1;
  }
  // Short of the fog's start, the shader's fog is 0.
  shortcuts.clearOfFog = look.fog == 0 || Across(box, toWorld, depthRow_).second <= fogStart_ - kFogMargin;
  return shortcuts;
}

}  // namespace host
