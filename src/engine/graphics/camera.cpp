/*
 * Picks the main camera and maps world points to clip space and screen pixels, using the pose of
 * the camera's object and the present screen size.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace engine {

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  ForEach([&](Camera& camera) {
    if (!main && camera.Live()) main = &camera;
  });
  return main;
}

Mat4 Camera::ViewProjection() const {
  // At least one pixel each way, so a screen of no height cannot divide by zero below.
  const Vec2 screen = glm::max(CurrentDevice().screenSize, 1.0f);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), screen.x / screen.y, nearPlane, farPlane) *
         ViewMatrix(Object().WorldPose());
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4{point, 1};
  if (clip.w <= 0) return std::nullopt;
  // After the division by w, -1 to 1 becomes 0 to 1: an x of 0 lands at half the width.
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * CurrentDevice().screenSize;
}

Mat4 ViewMatrix(const Pose& pose) {
  return glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

}  // namespace engine
