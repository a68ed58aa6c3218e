#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 centre = kZero, ColliderRole role = ColliderRole::Solid)
      : Collider(centre, role), size_(size) {}

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  Shape WorldShape() const override;

 private:
  Vec3 size_;
};

/// The lower half of a box: a slope that rises towards the object's +z.
class RampCollider : public BoxCollider {
 public:
  using BoxCollider::BoxCollider;

  Shape WorldShape() const override;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = kZero, ColliderRole role = ColliderRole::Solid)
      : Collider(centre, role), radius_(radius) {}

  float Radius() const { return radius_; }
  Shape WorldShape() const override;

 private:
  float radius_;
};

/// Stands along the object's y axis; the height includes both round ends.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider(float height, float radius, Vec3 centre = kZero, ColliderRole role = ColliderRole::Solid)
      : Collider(centre, role), height_(height), radius_(radius) {}

  float Height() const { return height_; }
  float Radius() const { return radius_; }
  void SetSize(float height, float radius);
  Shape WorldShape() const override;

 private:
  float height_;
  float radius_;
};

}  // namespace engine
