/*
 * Starts the climb onto the ledge when there is a floor with headroom beyond the edge, and
 * otherwise falls back to idling. The place found by FreeToClimb is handed to the ability, which
 * finishes the hang there once the animation has nearly played.
 */
#include "character/climbing/climb_up_state.h"

#include "character/climbing/climb_ability.h"

namespace character {
namespace {

using engine::Shape;
using engine::Vec3;

constexpr float kDeepestFloor = 1;  ///< Below the ledge's top.
constexpr float kClearance = 0.1f;

}  // namespace

void ClimbUpState::Idle(ClimbStateContext& context) {
  if (!_hasClimb) context.SetState(context.Idle);
}

void ClimbUpState::EnterState(ClimbStateContext& context) {
  _hasClimb = FreeToClimb(context);
  if (!_hasClimb) return context.SetState(context.Idle);

  const std::string& state = context.FeetHangFree() ? hangClimbUpState : braceClimbUpState;
  context.animator->CrossFade(state, kFade);
  // From a free hang the climb has two halves, and it is the second that gets the character up.
  const bool twoHalves = state.find("Hang") != std::string::npos;
  // The word "Hang" in the state's name decides which animation is waited for, so renaming that
  // state changes where the climb ends.
  context.climb->FinishAfterAnimation(twoHalves ? "Hang Climb Up - End" : state, _targetPos,
                                      context.transform->Rotation(), kNearlyPlayed);
}

bool ClimbUpState::FreeToClimb(const ClimbStateContext& context) {
  if (!context.topHit.collider) return false;
  const Probe probe = context.climb->LedgeProbe().On(GroundLayers, engine::Triggers::Ignore);
  const Vec3 above = context.topHit.point + context.transform->Forward() * horizontalOffset + engine::kUp * minHeight;
  // By default the cast starts 0.75 above the ledge's top and is 1.75 long, so it also finds a
  // floor that lies up to about 1 below the top.
  const auto floor = probe.Cast(Shape::Sphere(above, sphereRadius), engine::kDown, minHeight + kDeepestFloor);
  if (!floor || probe.Cast(Shape::Sphere(floor->point, sphereRadius), engine::kUp, minHeight)) return false;
  // The sweep upwards finds a ceiling; the capsule finds what already fills the space. It starts
  // 0.1 above the floor so that the floor itself is not counted.
  if (probe.Overlaps(CapsuleAbove(floor->point, kClearance, minHeight - kClearance, sphereRadius))) return false;
  _targetPos = floor->point;
  return true;
}

}  // namespace character
