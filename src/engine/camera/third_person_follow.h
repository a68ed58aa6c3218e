#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"

namespace engine {

/// A virtual camera on a boom: up from its target to a pivot, then back along the target's own -z. It never looks
/// through anything: it ducks under a ceiling, skims over a floor, and comes closer in front of a wall. It glides
/// into what the target's way lets it foresee, and cuts only for what it cannot.
class ThirdPersonFollow : public VirtualCamera {
 public:
  Ref<SceneObject> target;  ///< Must lie in free space, at least `radius` from any obstacle.
  float pivotHeight = 1.3f;
  float cameraDistance = 6;
  float radius = 0.2f;  ///< The room that the lens needs.
  LayerMask obstacles;
  float followTime = 0.04f;  ///< Seconds by which the pivot trails the target over the ground.
  float riseTime = 0.16f;    ///< The same up and down, which takes the jolt out of jumps and steps.
  float recoverTime = 0.3f;  ///< Seconds in which the boom relaxes once an obstacle is gone.

 private:
  /// How far the camera has given way to obstacles.
  struct Give {
    float drop = 0;  ///< Of the pivot, below its height.
    Vec3 bend = kZero;
    float shortening = 0;
  };

  struct Boom {
    Vec3 pivot = kZero;
    Pose lens;
  };

  void Place(float deltaTime) override;
  Give Foresee(Vec3 foot) const;
  float ForeseeFall(Vec3 foot) const;
  bool IsDucking() const;
  Boom Fit(Vec3 foot, Vec3 lag, Give& give, const Give& foreseen, float deltaTime) const;
  Vec3 Trail(Vec3 goal, float deltaTime);
  Vec3 BendNeeded(Vec3 pivot, Vec3 boom) const;
  std::optional<Hit> Cast(Vec3 from, Vec3 way) const;
  float FreeLength(Vec3 from, Vec3 way) const;

  std::optional<Vec3> trailing_;
  Vec3 trailVelocity_ = kZero;
  Give give_;
  Boom boom_;
};

}  // namespace engine
