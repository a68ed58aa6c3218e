/*
 * Puts an object, created at the first placing, under the ledge's collider; placed_ stands in once
 * that object is gone.
 */
#include "character/climbing/ledge_pin.h"

namespace character {

void LedgePin::Place(const engine::Pose& pose, engine::Ref<engine::Collider> ledge) {
  if (!object_) object_ = engine::CreateObject(name_);
  engine::SceneObject* parent = ledge ? &ledge->Object() : nullptr;
  if (object_->Parent() != parent) object_->SetParent(parent);
  object_->SetPose(pose);
  ledge_ = ledge;
  placed_ = pose;
}

}  // namespace character
