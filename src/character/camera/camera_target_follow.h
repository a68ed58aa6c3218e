#pragma once

#include "engine/scene/scene_object.h"

namespace character {

/// Leaves its parent at creation and from then on keeps the offset that it had, without turning when the parent does.
class CameraTargetFollow : public engine::Component {
 public:
  enum class UpdateMode { PhysicsStep, AfterFrame };

  UpdateMode updateMode = UpdateMode::PhysicsStep;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override { FollowIn(UpdateMode::PhysicsStep); }
  void OnAfterFrame() override { FollowIn(UpdateMode::AfterFrame); }

 private:
  void FollowIn(UpdateMode mode);

  engine::Ref<engine::SceneObject> _follow;
  engine::Vec3 _offset = engine::kZero;
};

}  // namespace character
