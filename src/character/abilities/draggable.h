#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace character {

class ICharacterTargetPos {
 public:
  virtual ~ICharacterTargetPos() = default;
  /// Where the character stands.
  virtual engine::SceneObject& GetTarget() const = 0;
};

class IHandIKTarget {
 public:
  virtual ~IHandIKTarget() = default;
  /// Null for a hand that stays free.
  virtual engine::SceneObject* GetLeftHandTarget() const = 0;
  virtual engine::SceneObject* GetRightHandTarget() const = 0;
};

/// A grip by which a character can move something over the ground.
class IDraggable : public ICharacterTargetPos, public IHandIKTarget {
 public:
  virtual void StartDrag() = 0;
  virtual void StopDrag() = 0;
  virtual bool Move(engine::Vec3 velocity) = 0;
};

/// A block with a rigid body, which the physics moves only while it is dragged.
class DraggableObject : public engine::Component {
 public:
  /// Sets the velocity over the ground.
  virtual bool Move(engine::Vec3 velocity);
  virtual void DisablePhysics() { Rest(/*kinematic=*/true); }
  void EnablePhysics() { Rest(/*kinematic=*/false); }

 protected:
  void OnCreate() override { _rigidbody = Object().Get<engine::RigidBody>(); }

 private:
  void Rest(bool kinematic);

  engine::Ref<engine::RigidBody> _rigidbody;
};

/// A trigger volume below a `DraggableObject`, from which it can be gripped.
class GrabTrigger : public engine::Component, public IDraggable {
 public:
  engine::Ref<engine::SceneObject> targetCharacterTransform;
  engine::Ref<engine::SceneObject> rightIK;
  engine::Ref<engine::SceneObject> leftIK;
  /// Stands in for the character as a part of the block, so that it cannot be pulled into a wall.
  engine::Ref<engine::Collider> characterRefCollider;

  void StartDrag() override;
  void StopDrag() override;
  bool Move(engine::Vec3 velocity) override { return _block->Move(velocity); }
  engine::SceneObject* GetLeftHandTarget() const override { return leftIK.Get(); }
  engine::SceneObject* GetRightHandTarget() const override { return rightIK.Get(); }
  engine::SceneObject& GetTarget() const override { return Target(); }
  engine::SceneObject& Target() const { return *targetCharacterTransform; }
  void SetPushState(bool pushing) { pushing ? _block->EnablePhysics() : _block->DisablePhysics(); }

 protected:
  void OnCreate() override;

 private:
  engine::Ref<DraggableObject> _block;
};

}  // namespace character
