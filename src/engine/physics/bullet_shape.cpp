/*
 * Builds the matching Bullet shape inside the object's own storage and leaves convex_ pointing at
 * it.
 */
#include "engine/physics/bullet_shape.h"

namespace engine {
namespace {

/// Bullet's default margin rounds edges enough to tilt the normal of a ledge.
constexpr btScalar kMargin = 0.001;

}  // namespace

BulletShape::BulletShape(const Shape& shape) {
  const btVector3 half = ToBullet(shape.halfSize);
  switch (shape.kind) {
    case Shape::Kind::Capsule:
      // Bullet wants the height between the centres of the caps: a half height of 0.5 and radius
      // 0.3 stand 1.6 tall. The margin is left alone, since a capsule's margin is its radius.
      convex_ = &storage_.emplace<btCapsuleShape>(shape.radius, 2.0 * half.y());
      break;
    case Shape::Kind::Box:
      convex_ = &storage_.emplace<btBoxShape>(half);
      convex_->setMargin(kMargin);
      break;
    case Shape::Kind::Ramp:
      // A wedge: four corners below and two above at +z, towards which it rises.
      rampCorners_ = {half * btVector3(-1, -1, -1), half * btVector3(-1, -1, 1), half * btVector3(-1, 1, 1),
                      half * btVector3(1, -1, -1),  half * btVector3(1, -1, 1),  half * btVector3(1, 1, 1)};
      convex_ = &storage_.emplace<btConvexPointCloudShape>(rampCorners_.data(), static_cast<int>(rampCorners_.size()),
                                                           btVector3(1, 1, 1));
      convex_->setMargin(kMargin);
      break;
  }
}

}  // namespace engine
