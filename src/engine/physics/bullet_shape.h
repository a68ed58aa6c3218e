/*
 * Converts vectors, rotations and placements between glm and Bullet, and holds one collision shape
 * in place behind a common pointer.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include <array>
#include <variant>

#include "engine/physics/shape.h"

namespace engine {

inline btVector3 ToBullet(const glm::dvec3& vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  // Bullet's constructor takes w last, whereas glm's takes it first, so the order differs on the
  // way back.
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline glm::dvec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& rotation) {
  return glm::dquat(rotation.w(), rotation.x(), rotation.y(), rotation.z());
}

/// Bullet's form of a shape, without its place in the world. Making one allocates nothing.
class BulletShape {
 public:
  explicit BulletShape(const Shape& shape);
  // A copy's pointers would still lead into the object it was copied from.
  BulletShape(const BulletShape&) = delete;
  BulletShape& operator=(const BulletShape&) = delete;

  // Still owned by this object, and valid only as long as it lives.
  btConvexShape* Get() const { return convex_; }

 private:
  // The point cloud keeps a pointer to these corners, not a copy; declared before the storage,
  // they outlive it.
  std::array<btVector3, 6> rampCorners_;
  std::variant<std::monostate, btCapsuleShape, btBoxShape, btConvexPointCloudShape> storage_;
  btConvexShape* convex_ = nullptr;
};

}  // namespace engine
