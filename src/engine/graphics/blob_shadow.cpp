/*
 * Finds the ground with a ray cast down from the model's centre, then draws a soft disc there,
 * tilted to the surface and fading with height. Models that are too wide, too far off or without
 * ground in reach get none.
 */
#include "engine/graphics/blob_shadow.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kWidestCaster = 7;
constexpr float kFarthest = 50;
constexpr float kLongestDrop = 8;
constexpr float kLift = 0.14f;  ///< Keeps it clear of the ground, and of paving that is drawn above the collider.
constexpr float kRadiusPerWidth = 0.65f;
constexpr Color kShade = Color::FromHex(0x1a2450, 0.35f);

}  // namespace

void PaintBlobShadow(DrawList& list, const ModelRenderer& renderer, Vec3 eye) {
  const Vec3 size = renderer.GetModel()->LocalBounds().Size() * renderer.Object().Scale();
  const float width = std::max(size.x, size.z);
  const Vec3 centre = renderer.WorldBounds().Centre();
  if (width > kWidestCaster || glm::distance(centre, eye) > kFarthest) return;

  // The ray starts at the centre, so half the height is added to let the full drop count from the
  // model's underside.
  const std::optional<Hit> ground =
      Physics().Cast(Shape::Point(centre), kDown, size.y / 2 + kLongestDrop, {.triggers = Triggers::Ignore});
  if (!ground) return;

  Mat4 transform = glm::mat4_cast(RotationBetween(-kForward, ground->normal));
  transform[3] = Vec4{ground->point + ground->normal * kLift, 1};
  list.SetTransform(transform);
  // The gap below the model sets the strength: 0 gives 1, 4 gives 0.5, and 8 gives 0.
  list.SetOpacity(1 - Clamp01((ground->distance - size.y / 2) / kLongestDrop));
  const float radius = width * kRadiusPerWidth;
  list.DrawBox({Vec2{-radius}, Vec2{radius}}, {.color = kShade, .radius = radius, .softness = radius / 2});
}

}  // namespace engine
