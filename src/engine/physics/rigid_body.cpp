/*
 * Keeps a body's pose in the physics steps apart from the one its object displays. `Show` blends
 * the last two steps into the object and remembers the result; `FollowObject` compares the object
 * with that memory, so a difference means that somebody else moved it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"

namespace engine {

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic || !Live()) return;
  kinematic ? OnDisable() : OnEnable();
}

Vec3 RigidBody::Position() {
  FollowObject();
  return pose_.position + pendingMove_;
}

void RigidBody::SetPosition(Vec3 position) {
  Object().SetPosition(position);
  pose_.position = previous_.position = shown_.position = Object().Position();
  pendingMove_ = kZero;
}

void RigidBody::MovePosition(Vec3 position) {
  if (kinematic_) return SetPosition(position);
  // `Position` already counts the pending move, so a later call replaces the goal: from 0, goals
  // of 3 and then 5 add 3 and 2.
  pendingMove_ += position - Position();
}

void RigidBody::OnEnable() {
  pose_ = previous_ = shown_ = Object().WorldPose();
  if (!kinematic_) Physics().Bodies().Add(*this);
}

void RigidBody::OnDisable() { Physics().Bodies().Remove(*this); }

void RigidBody::FollowObject() {
  const Pose now = Object().WorldPose();
  if (now.position != shown_.position) pose_.position = previous_.position = now.position;
  if (now.rotation != shown_.rotation) pose_.rotation = previous_.rotation = now.rotation;
  shown_ = now;
}

void RigidBody::Show(float stepFraction) {
  Object().SetPosition(Lerp(previous_.position, pose_.position, stepFraction));
  if (!freezeRotation) Object().SetRotation(Nlerp(previous_.rotation, pose_.rotation, stepFraction));
  // Read back from the object, because `FollowObject` compares exactly and would take a rounding
  // difference for a move from outside.
  shown_ = Object().WorldPose();
}

void Joint::OnCreate() { restRotation_ = glm::conjugate(connected->Object().Rotation()) * Object().Rotation(); }

}  // namespace engine
