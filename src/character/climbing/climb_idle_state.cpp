/*
 * Turns the events of a hang into changes of state. The idle state passes a move on without asking
 * whether it is possible; the state that it enters finds that out and may come straight back. For
 * that reason the idle state notes when it was left and restarts its animation only after a real
 * absence.
 */
#include "character/climbing/climb_idle_state.h"

#include "character/climbing/climb_state_context.h"
#include "character/pose_blend.h"

namespace character {
namespace {

constexpr float kIdleFade = 0.15f;
/// Refused moves leave and enter the idle state in every frame; so brief an absence must not restart its animation.
constexpr float kBriefAbsence = 0.1f;

}  // namespace

void ClimbIdleState::ClimbUp(ClimbStateContext& context) { context.SetState(context.ClimbUp); }
void ClimbIdleState::Drop(ClimbStateContext& context) { context.SetState(context.ClimbDrop); }
void ClimbIdleState::Jump(ClimbStateContext& context) { context.SetState(context.ClimbJump); }
void ClimbIdleState::CornerOut(ClimbStateContext& context) { context.SetState(context.CornerOut); }
void ClimbIdleState::CornerIn(ClimbStateContext& context) { context.SetState(context.CornerIn); }

void ClimbIdleState::EnterState(ClimbStateContext& context) {
  // Back after 0.02 s, the animation plays on; back after a hop of 0.3 s, it is faded in again.
  if (SecondsSince(_exitTime) > kBriefAbsence) context.animator->CrossFade(climbIdleState, kIdleFade);
}

void ClimbIdleState::ExitState(ClimbStateContext&) { _exitTime = engine::Time().now; }

void ClimbShimmyState::Idle(ClimbStateContext& context) { StopAndEnter(context, context.Idle); }
void ClimbShimmyState::ClimbUp(ClimbStateContext& context) { StopAndEnter(context, context.ClimbUp); }
void ClimbShimmyState::Jump(ClimbStateContext& context) { StopAndEnter(context, context.ClimbJump); }
void ClimbShimmyState::EnterState(ClimbStateContext&) { throw std::logic_error("not implemented"); }
void ClimbShimmyState::ExitState(ClimbStateContext&) { throw std::logic_error("not implemented"); }

void ClimbShimmyState::StopAndEnter(ClimbStateContext& context, ClimbStateBase& state) const {
  // Zeroed before the switch, so that no sideways value is left over in the animator.
  context.animator->SetFloat(horizontalFloat, 0);
  context.SetState(state);
}

}  // namespace character
