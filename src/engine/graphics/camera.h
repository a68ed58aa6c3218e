#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/listed.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's forward axis. The screen shows what the main camera sees.
class Camera : public Component, public Listed<Camera> {
 public:
  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearPlane = 0.3f;
  float farPlane = 320;
  Ref<SceneObject> subject;  ///< The figure that signs give way to, if any.
  /// Where the weather differs from place to place, this stands in for `Shared<Environment>()`.
  std::function<Environment(Vec3 eye)> environmentAt;

  /// The first camera that is enabled on an active object; empty when there is none.
  static Ref<Camera> Main();

  /// From the world to the clip space of the screen as it is now.
  Mat4 ViewProjection() const;
  /// Pixels from the bottom left corner; none for a point behind the camera.
  std::optional<Vec2> WorldToScreen(Vec3 point) const;
};

/// From the world to the space of something that stands at `pose`.
Mat4 ViewMatrix(const Pose& pose);

}  // namespace engine
