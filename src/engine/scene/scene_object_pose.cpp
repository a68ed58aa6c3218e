/*
 * Stores each pose relative to the parent and works out world values only when they are read.
 * Local setters mark the subtree stale, and the next read recomputes through the parents and
 * caches the result. World setters convert into the parent's space and then use the local ones.
 */
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPose(const Pose& pose) {
  if (pose.position == localPosition_ && pose.rotation == localRotation_) return;
  localPosition_ = pose.position;
  localRotation_ = pose.rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkMoved();
}

Mat4 SceneObject::Matrix() const {
  const WorldCache& world = World();
  const glm::mat3 axes = glm::mat3_cast(world.rotation);
  return {Vec4(axes[0] * world.scale.x, 0), Vec4(axes[1] * world.scale.y, 0), Vec4(axes[2] * world.scale.z, 0),
          Vec4(world.position, 1)};
}

Vec3 SceneObject::PointToWorld(Vec3 local) const {
  const WorldCache& world = World();
  // Scale, then turn, then shift; `PointToLocal` undoes these in reverse. Unrotated at x = 10 with
  // scale 2, local x = 3 becomes 16.
  return world.position + world.rotation * (local * world.scale);
}

Vec3 SceneObject::PointToLocal(Vec3 point) const {
  const WorldCache& world = World();
  Vec3 local = glm::conjugate(world.rotation) * (point - world.position);
  // A flattened axis cannot be inverted, so it yields 0 instead of dividing by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = world.scale[axis] == 0 ? 0 : local[axis] / world.scale[axis];
  return local;
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // Normalized so that rounding errors do not build up; the conjugate is the inverse only for unit
  // rotations.
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

void SceneObject::ComputeWorld() const {
  if (parent_) {
    // Must come first: this call refreshes the parent's cache, which the next two lines read
    // directly.
    world_.position = parent_->PointToWorld(localPosition_);
    world_.rotation = parent_->world_.rotation * localRotation_;
    world_.scale = parent_->world_.scale * localScale_;
  } else {
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  moved_ = false;
}

void SceneObject::MarkMoved() {
  // If this object is stale, its descendants are too, because computing one of them refreshes its
  // ancestors first. Components therefore hear of further moves only after the pose has been read
  // again.
  if (std::exchange(moved_, true)) return;
  for (SceneObject* child : children_) child->MarkMoved();
  if (!poseWatched_) return;
  for (const auto& component : components_) component->OnMoved();
}

}  // namespace engine
