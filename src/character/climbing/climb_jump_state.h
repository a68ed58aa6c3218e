#pragma once

#include <string>

#include "character/climbing/climb_state_base.h"
#include "character/climbing/ledge.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/routine.h"

namespace character {

/// Hops to another ledge in the direction of the input, leaps off to the side, or pushes off backwards.
class ClimbJumpState : public ClimbStateBase {
 public:
  engine::LayerMask jumpObstacleMask;
  std::string hopRightState = "Climb.Hop Right";
  std::string hopLeftState = "Climb.Hop Left";
  std::string hopUpState = "Climb.Hop Up";
  std::string hopDropState = "Climb.Hop Drop";
  std::string jumpBackState = "Climb.Jump From Wall";
  float horizontalHopDuration = 0.5f;
  float HopUpDuration = 0.25f;
  float HopDropDuration = 0.25f;
  float jumpBackSpeed = 10;
  engine::Curve moveCurve = engine::Curve::Linear();  ///< Of the flight to a ledge behind.

  float maxForwardDistance = 1;  ///< How far behind the character the casts ahead start.
  int iterations = 10;           ///< Casts side by side.
  float capsuleCastRadius = 0.25f;
  float maxHeight = 1;  ///< With `minHeight`, the band around the hands that is searched.
  float minHeight = -1;
  float minJumpDistance = 1;
  float maxJumpDistance = 2.25f;
  float maxJumpBackDistance = 5;
  float maxHangHeightJump = 0.5f;  ///< The largest change of height with the feet hanging free.
  float handZOffset = 0.4f;        ///< How far in front of the new ledge the leading hand aims.
  engine::Color debugColor{0, 1, 1, 1};
  engine::Color debugFoundHitColor{1, 0, 1, 1};

  void Idle(ClimbStateContext& context) override;
  void ClimbUp(ClimbStateContext& context) override;
  void Jump(ClimbStateContext& context) override;
  void EnterState(ClimbStateContext& context) override;
  void ExitState(ClimbStateContext& context) override;

 private:
  /// One cast of a search.
  struct Sweep {
    engine::Vec3 centre;
    engine::Vec3 direction;
    float reach;
    engine::Vec3 wanted;  ///< Where the player wants to go.
    float longestHop;
  };

  bool JumpYoungerThan(float seconds) const;
  void HopTo(ClimbStateContext& context, const ClimbablePoint& target);
  void SetAnimation(ClimbStateContext& context, const ClimbablePoint& target);
  void SetRightHandIK(ClimbStateContext& context, const ClimbablePoint& target) const;
  void SetLefttHandIK(ClimbStateContext& context, const ClimbablePoint& target) const;
  engine::Vec3 HandTarget(const ClimbablePoint& target) const;
  void LeapAside(ClimbStateContext& context);
  void JumpBackFreely(ClimbStateContext& context);
  engine::Routine PushOff(ClimbStateContext* context, float normalizedTime, std::optional<ClimbablePoint> target);
  void FlyTo(ClimbStateContext& context, const ClimbablePoint& target);

  // The search, in climb_jump_search.cpp.
  std::optional<ClimbablePoint> FoundBestLedge(const ClimbStateContext& context);
  Sweep SweepAhead(const ClimbStateContext& context, engine::Vec3 centre, engine::Vec3 direction, float reach) const;
  void CastLedgesForward(const ClimbStateContext& context);
  void CastLedgesHorizontal(const ClimbStateContext& context);
  void CastLedgesBack(const ClimbStateContext& context);
  void CheckBackLedgesAvailable(const ClimbStateContext& context);
  void CastLedgesAbreast(const ClimbStateContext& context, Sweep sweep);
  void CastLedgesOnDirection(const ClimbStateContext& context, const Sweep& sweep);
  bool CanReach(const ClimbStateContext& context, const ClimbablePoint& point, const Sweep& sweep) const;

  engine::Vec3 _targetPos = engine::kZero;
  engine::Quat _targetRot = engine::kNoRotation;
  bool _hasJump = false;
  bool _jumpBack = false;
  double _startTime = 0;
  float _targetDuration = 0;
  engine::Vec3 _jumpBackDirection = engine::kZero;
  std::vector<ClimbablePoint> _availablePoints;
};

}  // namespace character
