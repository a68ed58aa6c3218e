/*
 * Passes a character's drag on to the block above the grip. The block is kinematic at rest and
 * dynamic while dragged, and its velocity is cleared at both changes.
 */
#include "character/abilities/draggable.h"

namespace character {

bool DraggableObject::Move(engine::Vec3 velocity) {
  // The vertical velocity is kept, so that a block pushed off an edge goes on falling.
  _rigidbody->velocity = {velocity.x, _rigidbody->velocity.y, velocity.z};
  return true;
}

void DraggableObject::Rest(bool kinematic) {
  _rigidbody->SetKinematic(kinematic);
  _rigidbody->velocity = engine::kZero;
}

void GrabTrigger::OnCreate() {
  _block = Object().GetInParent<DraggableObject>();
  characterRefCollider->SetEnabled(false);
}

void GrabTrigger::StartDrag() {
  _block->EnablePhysics();
  characterRefCollider->SetEnabled(true);
}

void GrabTrigger::StopDrag() {
  _block->DisablePhysics();
  characterRefCollider->SetEnabled(false);
}

}  // namespace character
