#pragma once

#include <string>

#include "character/climbing/climb_state_base.h"
#include "character/climbing/ledge.h"

namespace character {

enum class CornerSide { Right, Left };

/// What going round either kind of corner has in common.
class CornerState : public ClimbStateBase {
 public:
  float cornerDuration = 0.3f;
  float castSideDistance = 1.2f;
  float castRadius = 0.2f;

  void Idle(ClimbStateContext& context) override;
  void ExitState(ClimbStateContext&) override {}

 protected:
  bool Turning() const;
  void Turn(ClimbStateContext& context, const engine::Pose& target, engine::Ref<engine::Collider> ledge,
            const std::string& animation);

 private:
  double _startTime = 0;
};

/// Goes round the end of the ledge, onto a face that turns away.
class CornerOutState : public CornerState {
 public:
  std::string rightCornerOut = "Climb.Right Corner Out";
  std::string leftCornerOut = "Climb.Left Corner Out";
  float castHeight = 0.5f;
  CornerSide cornerSide = CornerSide::Right;  ///< The ability sets it before each `CornerOut`.

  void EnterState(ClimbStateContext& context) override;

 private:
  /// Looks for the nearest place round the corner, and stores it.
  bool CanCornerOut(const ClimbStateContext& context);

  engine::Vec3 _targetPosition = engine::kZero;
  engine::Quat _targetRotation = engine::kNoRotation;
  engine::Ref<engine::Collider> _targetCollider;
};

/// Crosses to a wall that stands in the way.
class CornerInState : public CornerState {
 public:
  std::string rightCornerIn = "Climb.Hop Right";
  std::string leftCornerIn = "Climb.Hop Left";
  float capsuleHeight = 0.2f;

  void EnterState(ClimbStateContext& context) override;

 private:
  /// Looks for a ledge across the way, and stores it.
  bool FoundLedge(const ClimbStateContext& context);

  ClimbablePoint _targetPoint;
};

}  // namespace character
