#pragma once

#include "character/ability_scheduler.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace game {

/// Lifts a rigid-body character over the low steps that it walks against.
class StepRigid : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> rb;
  engine::Ref<character::AbilityScheduler> ability;
  float stepHeight = 0.4f;
  float stepDistance = 0.3f;
  float stepSmooth = 8;  ///< Shares of the way up, a second.
  engine::LayerMask stepLayerMask;
  engine::Ref<engine::SceneObject> lowerOrigin;  ///< At the feet.
  engine::Ref<engine::SceneObject> upperOrigin;  ///< At the knees.

 protected:
  void OnPhysicsStep() override;

 private:
  bool HasStepTowards(engine::Vec3 direction) const;
};

}  // namespace game
