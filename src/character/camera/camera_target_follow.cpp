/*
 * Reads parent and offset before detaching, while both still exist, then re-places the object in
 * the update that `updateMode` picks.
 */
#include "character/camera/camera_target_follow.h"

namespace character {

void CameraTargetFollow::OnCreate() {
  _follow = Object().Parent();
  _offset = Object().LocalPosition();
  Object().SetParent(nullptr);
}

void CameraTargetFollow::FollowIn(UpdateMode mode) {
  if (mode == updateMode && _follow) Object().SetPosition(_follow->Position() + _offset);
}

}  // namespace character
