/*
 * Turns each collider's size and its object's pose and scale into a world shape; the size setters
 * report a change so that the stored shape is renewed.
 */
#include "engine/physics/colliders.h"

namespace engine {

void BoxCollider::SetSize(Vec3 size) {
  if (std::exchange(size_, size) != size) OnResized();
}

Shape BoxCollider::WorldShape() const {
  return {Shape::Kind::Box, Object().PointToWorld(Centre()), Object().Rotation(),
          glm::abs(size_ * Object().Scale()) * 0.5f};
}

Shape RampCollider::WorldShape() const {
  Shape shape = BoxCollider::WorldShape();
  shape.kind = Shape::Kind::Ramp;
  return shape;
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Object().Scale());
  // A sphere cannot be stretched, so the largest scale counts.
  return Shape::Sphere(Object().PointToWorld(Centre()), radius_ * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetSize(float height, float radius) {
  height_ = height;
  radius_ = radius;
  OnResized();
}

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Object().Scale());
  const float radius = radius_ * std::max(scale.x, scale.z);
  // Height 1.8 and radius 0.3 leave a half line of 0.6 at scale 1; a capsule lower than two radii
  // becomes a sphere.
  const float halfLine = std::max(0.0f, 0.5f * height_ * scale.y - radius);
  return {Shape::Kind::Capsule, Object().PointToWorld(Centre()), Object().Rotation(), kUp * halfLine, radius};
}

}  // namespace engine
