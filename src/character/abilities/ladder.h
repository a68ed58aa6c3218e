#pragma once

#include "engine/scene/scene_object.h"

namespace character {

/// Marks the collider of a ladder.
class Ladder : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> climbDirection;  ///< On the ladder's line, facing the climber.
  engine::Ref<engine::SceneObject> topLimit;        ///< For the climber's head.
  engine::Ref<engine::SceneObject> bottomLimit;     ///< For its feet.
  bool canClimbOnTop = false;

  const engine::SceneObject& PositionAndDirection() const { return *climbDirection; }
  const engine::SceneObject& TopLimit() const { return *topLimit; }
  const engine::SceneObject& BottomLimit() const { return *bottomLimit; }
  bool CanClimbTop() const { return canClimbOnTop; }
};

}  // namespace character
