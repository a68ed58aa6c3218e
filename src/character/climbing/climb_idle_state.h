#pragma once

#include <string>

#include "character/climbing/climb_state_base.h"

namespace character {

/// Hanging still or moving along the ledge: every other state starts from here.
class ClimbIdleState : public ClimbStateBase {
 public:
  std::string climbIdleState = "Climb.Brace Idle";

  void ClimbUp(ClimbStateContext& context) override;
  void Drop(ClimbStateContext& context) override;
  void Jump(ClimbStateContext& context) override;
  void CornerOut(ClimbStateContext& context) override;
  void CornerIn(ClimbStateContext& context) override;
  void EnterState(ClimbStateContext& context) override;
  void ExitState(ClimbStateContext& context) override;

 private:
  double _exitTime = 0;
};

/// Moving along the ledge as a state of its own. The idle state does that work, so this one cannot be entered or left.
class ClimbShimmyState : public ClimbStateBase {
 public:
  std::string horizontalFloat = "Horizontal";

  void Idle(ClimbStateContext& context) override;
  void ClimbUp(ClimbStateContext& context) override;
  void Jump(ClimbStateContext& context) override;
  void EnterState(ClimbStateContext& context) override;
  void ExitState(ClimbStateContext& context) override;

 private:
  void StopAndEnter(ClimbStateContext& context, ClimbStateBase& state) const;
};

}  // namespace character
