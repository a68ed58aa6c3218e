/*
 * Switches the hanging character between its climbing states and gives those states shared answers
 * about its feet, its hands and the way to a ledge. The feet are judged by an animator parameter,
 * the hands are steered through the IK.
 */
#include "character/climbing/climb_state_context.h"

#include "character/climbing/climb_ability.h"
#include "character/ik/climb_ik.h"
#include "engine/core/routine.h"

namespace character {
namespace {

// A weight of exactly 0.6 counts as neither braced nor hanging free.
constexpr float kFreeHangWeight = 0.6f;
constexpr float kReachingShare = 0.6f;  ///< Of a hop, for which a hand reaches out.

engine::Routine ReturnHandsAfter(const ClimbStateContext* context, float seconds) {
  co_await engine::Seconds{seconds};
  context->ReturnHandsToLedge();
}

}  // namespace

void ClimbStateContext::SetState(ClimbStateBase& newState) {
  if (CurrentClimbState) CurrentClimbState->ExitState(*this);
  // Set before entering, because EnterState may call SetState itself; the nested call then leaves
  // the right state, and its choice stands.
  CurrentClimbState = &newState;
  newState.EnterState(*this);
}

bool ClimbStateContext::FeetBraced() const { return animator->GetFloat(kHangWeightParameter) < kFreeHangWeight; }
bool ClimbStateContext::FeetHangFree() const { return animator->GetFloat(kHangWeightParameter) > kFreeHangWeight; }

engine::Vec3 ClimbStateContext::WayTo(const ClimbablePoint& point) const {
  return climb->PoseOnLedge(point).position - transform->Position();
}

void ClimbStateContext::ReturnHandsToLedge() const {
  ik->SetLeftHandIKTarget(ClimbIK::TargetHandIK::OnLedge);
  ik->SetRightHandIKTarget(ClimbIK::TargetHandIK::OnLedge);
}

void ClimbStateContext::ReturnHandsDuring(float hopDuration) const {
  // A hop of 0.5 s gets its hands back after 0.3 s.
  climb->StartRoutine(ReturnHandsAfter(this, kReachingShare * hopDuration));
}

}  // namespace character
