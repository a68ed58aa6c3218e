/*
 * Collects the bones' bodies and colliders at creation, makes them inert, and hands them over to
 * physics when the health component reports death. Without an animator nothing is collected and
 * Activate does nothing.
 */
#include "character/components/ragdoll.h"

namespace character {

void Ragdoll::OnCreate() {
  _health = Object().Get<Health>();
  _animator = Object().Get<engine::Animator>();
  if (!_animator) return;
  for (const engine::Bone bone : engine::kAllBones) {
    engine::SceneObject* object = Object().Find(engine::BoneName(bone));
    if (object && bone != engine::Bone::HandR) Enlist(*object);
  }
}

void Ragdoll::Enlist(engine::SceneObject& bone) {
  // A bone may have a body, a collider, both or neither; each is handled by itself.
  if (auto* body = bone.Get<engine::RigidBody>()) {
    body->SetKinematic(true);
    _ragdollRigidbodies.emplace_back(body);
  }
  if (auto* collider = bone.Get<engine::Collider>()) {
    collider->SetEnabled(false);
    _ragdollColliders.emplace_back(collider);
  }
}

void Ragdoll::OnEnable() {
  if (_health) _health->OnDead.Add(this, &Ragdoll::Activate);
}

void Ragdoll::OnDisable() {
  if (_health) _health->OnDead.RemoveAll(this);
}

void Ragdoll::Activate() {
  if (!_animator) return;
  // An animator left running would keep posing the bones against the physics.
  _animator->SetEnabled(false);
  for (const auto& body : _ragdollRigidbodies) {
    body->SetKinematic(false);
    body->useGravity = true;
  }
  for (const auto& collider : _ragdollColliders) collider->SetEnabled(true);
}

}  // namespace character
