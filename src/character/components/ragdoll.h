#pragma once

#include <vector>

#include "character/components/health.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace character {

/// Keeps the rigid bodies and colliders on a character's bones out of play until it dies, then lets it fall.
/// The right hand is no part of it: what that holds keeps its own physics.
class Ragdoll : public engine::Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enlist(engine::SceneObject& bone);
  void Activate();

  engine::Ref<Health> _health;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::RigidBody>> _ragdollRigidbodies;
  std::vector<engine::Ref<engine::Collider>> _ragdollColliders;
};

}  // namespace character
