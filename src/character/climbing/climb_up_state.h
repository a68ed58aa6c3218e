#pragma once

#include <string>

#include "character/climbing/climb_state_base.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace character {

/// Climbs onto the ledge, if there is room on top; that ends the hang.
class ClimbUpState : public ClimbStateBase {
 public:
  std::string braceClimbUpState = "Climb.Climb up";
  std::string hangClimbUpState = "Climb.Hang Climb up";
  engine::LayerMask GroundLayers;
  float sphereRadius = 0.3f;
  float horizontalOffset = 0.75f;  ///< How far beyond the edge the character comes to stand.
  float minHeight = 0.75f;         ///< The headroom that it needs there.

  void Idle(ClimbStateContext& context) override;
  void EnterState(ClimbStateContext& context) override;
  void ExitState(ClimbStateContext&) override { _hasClimb = false; }

 private:
  /// Looks for a place to stand on, and stores it.
  bool FreeToClimb(const ClimbStateContext& context);

  engine::Vec3 _targetPos = engine::kZero;
  bool _hasClimb = false;
};

}  // namespace character
