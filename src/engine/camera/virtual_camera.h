#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A view that the main camera can take: its object's pose, and a lens. The enabled one of highest priority is shown;
/// among equals, the one enabled last.
class VirtualCamera : public Component {
 public:
  int priority = 0;
  float fieldOfView = 60;  ///< Vertical, in degrees.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraRig;

  /// Lets a camera that moves by itself place its object, once everything else has moved.
  virtual void Place(float /*deltaTime*/) {}
};

}  // namespace engine
