#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Lets the physics steps move the object. The body is made of the solid colliders on and below its object; add it
/// before they are enabled. Setting the object's position or rotation teleports it.
class RigidBody : public Component {
 public:
  Vec3 velocity = kZero;
  Vec3 angularVelocity = kZero;  ///< Radians a second.
  bool useGravity = true;

  // Set these three before the body is enabled.
  float mass = 1;
  float friction = 0.6f;
  bool freezeRotation = false;

  /// A kinematic body stands in the way of others, and moves only with its object.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  /// As of the last physics step. The object is shown between the last two steps, so that it moves smoothly.
  Vec3 Position();
  void SetPosition(Vec3 position);
  /// Like `SetPosition`, but the object is seen to glide there during the next step.
  void MovePosition(Vec3 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Dynamics;

  /// Takes over a position or rotation that somebody else gave the object.
  void FollowObject();
  void Show(float stepFraction);

  bool kinematic_ = false;
  Pose pose_;
  Pose previous_;
  Pose shown_;
  Vec3 pendingMove_ = kZero;
};

/// Pins the object's rigid body to another at the object's origin, and limits how far it turns from the way it stood
/// at creation.
class Joint : public Component {
 public:
  Ref<RigidBody> connected;
  /// Degrees about x, y and z; those about y must stay within 90.
  Vec3 minAngles = kZero;
  Vec3 maxAngles = kZero;

  /// The object's rotation relative to the connected body at creation.
  Quat RestRotation() const { return restRotation_; }

 protected:
  void OnCreate() override;

 private:
  Quat restRotation_ = kNoRotation;
};

}  // namespace engine
