/*
 * Works out the matrices and light that a frame is drawn with, either for a camera in the world or
 * for a portrait of one model. ViewThrough gathers the environment, the sun's shadow projection
 * and the nearest lamp round the camera's position. PortraitView needs no camera: it measures the
 * model's mesh and fits an orthographic box to it.
 */
#include "engine/graphics/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/time.h"
#include "engine/graphics/meshing.h"
#include "engine/graphics/point_light.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Every motion of the water repeats within this many seconds, so its clock can start over before it gets coarse.
constexpr double kWaterPeriod = 600;

/// Covers the ground in front of the camera. It moves in whole texels, so that the edges of shadows do not crawl.
Mat4 SunProjection(const Pose& eye, Vec3 towardsSun) {
  constexpr float kHalfWidth = Frame::kShadowMapWidth / 2;
  constexpr float kHalfDepth = 60;
  constexpr float kLead = 0.75f * kHalfWidth;
  constexpr float kTexel = Frame::kShadowMapWidth / Frame::kShadowMapSize;
  const Quat rotation = LookRotation(-towardsSun);
  // The focus is turned into the sun's own axes, since only there do whole texels line up with the
  // shadow map; the rounded point is then turned back into the world.
  const Vec3 focus = glm::conjugate(rotation) * (eye.position + eye.rotation * kForward * kLead);
  return glm::orthoLH_NO(-kHalfWidth, kHalfWidth, -kHalfWidth, kHalfWidth, -kHalfDepth, kHalfDepth) *
         ViewMatrix({rotation * (glm::round(focus / kTexel) * kTexel), rotation});
}

// Nearness goes by distance alone, not by brightness or range, and of two equally near the first
// is kept. Without a live lamp that has a range, the view's lamp fields stay as they were.
void AddNearestLamp(View& view) {
  float nearest = kInfinity;
  PointLight::ForEach([&](const PointLight& light) {
    if (!light.Live() || light.range <= 0) return;
    const float distance = glm::distance(light.Object().Position(), view.eye);
    if (distance >= nearest) return;
    nearest = distance;
    view.lampPosition = light.Object().Position();
    view.lampRange = light.range;
    view.lampLight = light.color * light.intensity;
  });
}

}  // namespace

View ViewThrough(const Camera& camera) {
  const Vec3 eye = camera.Object().Position();
  View view{.viewProjection = camera.ViewProjection(),
            .eye = eye,
            .farPlane = camera.farPlane,
            .environment = camera.environmentAt ? camera.environmentAt(eye) : Shared<Environment>(),
            .time = static_cast<float>(std::fmod(Time().now, kWaterPeriod))};
  // This comes after the environment is chosen, because the projection needs its sun direction.
  if (Shared<Quality>().Current().sunShadows) {
    view.sunProjection = SunProjection(camera.Object().WorldPose(), view.environment.towardsSun);
  }
  AddNearestLamp(view);
  return view;
}

View PortraitView(const Model& model) {
  constexpr Vec3 kAngles{14, 205, 0};
  constexpr float kMargin = 1.08f;
  const Quat rotation = EulerRotation(kAngles);
  const Vec3 centre = model.LocalBounds().Centre();

  Bounds seen;
  for (const MeshVertex& vertex : BuildMesh(model).vertices) {
    // Measured along the portrait's own axes, because a box round the unturned model would not fit
    // its turned outline.
    const Vec3 point = glm::conjugate(rotation) * (vertex.position - centre);
    seen = seen.Merged({point, point});
  }
  // The larger side sets both, so the picture is square: a model seen 2 wide and 3 high gets a
  // half of 1.62. The floor of 0.01 keeps the projection from dividing by zero.
  const float half = std::max({seen.Size().x, seen.Size().y, 0.01f}) / 2 * kMargin;
  // The pose stands in the middle of the model, so the planes reach this far both ways; the added
  // 1 keeps them apart for a flat one.
  const float depth = seen.Size().z + 1;
  const Pose pose{centre + rotation * seen.Centre(), rotation};
  return {.viewProjection = glm::orthoLH_NO(-half, half, -half, half, -depth, depth) * ViewMatrix(pose),
          .eye = pose.position - rotation * kForward * depth,
          .environment = {.towardsSun = {0.1f, 0.65f, 0.75f}, .skyLight = {0.74f, 0.78f, 0.9f}}};
}

}  // namespace engine
