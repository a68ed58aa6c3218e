#pragma once

#include <string>

#include "character/climbing/climb_state_base.h"
#include "character/climbing/ledge.h"

namespace character {

/// Lets go: onto a ledge below if the feet are braced and there is one, otherwise into a fall.
class ClimbDropState : public ClimbStateBase {
 public:
  std::string dropToFall = "Climb.Braced Drop";
  std::string dropHop = "Climb.Hop Drop";
  float dropDuration = 0.3f;
  float maxHeightBelow = 1.5f;
  float maxCastingDistance = 1.5f;
  float castRadius = 0.75f;

  void Idle(ClimbStateContext& context) override;
  void EnterState(ClimbStateContext& context) override;
  void ExitState(ClimbStateContext&) override { _startTime = 0; }

 private:
  /// Looks for the ledge that lies most directly below, and stores it.
  bool FoundLedgeToDrop(const ClimbStateContext& context);

  engine::Hit _targetHorizontalHit;
  engine::Hit _targetVerticalHit;
  engine::Vec3 _targetPosition = engine::kZero;
  engine::Quat _targetRotation = engine::kNoRotation;
  double _startTime = 0;
};

}  // namespace character
