#include "character/ik/climb_ik.h"

#include "character/climbing/climb_ability.h"

namespace character {
namespace {

using engine::Vec3;

constexpr engine::AnimationId kHandSpreadCurve = "HandHorOffset";
constexpr engine::AnimationId kFootCurve = "FootIK";

constexpr float kFadeSeconds = 0.12f;
constexpr float kHandBlendSeconds = 0.1f;
constexpr float kProbeRadius = 0.1f;

// The top under a hand is looked for in a row of casts that starts behind the hand and above it.
constexpr int kTopCasts = 20;
constexpr float kTopCastSpacing = 0.075f;
constexpr float kTopCastSetBack = 1;
constexpr float kTopCastHeight = 1;
constexpr float kTopCastReach = 1.5f;
constexpr float kLevelNormalY = 0.75f;
constexpr float kNearestGrip = 0.2f;

constexpr float kFootReach = 1;
constexpr float kFootShare = 0.1f;  ///< Of the remaining correction, in each pass.

}  // namespace

void ClimbIK::Ramp::Aim(float newTarget, float seconds) {
  target = newTarget;
  step = std::abs(target - value) / seconds;
}

void ClimbIK::Ramp::Advance() { value = engine::MoveTowards(value, target, step * engine::Time().delta); }

void ClimbIK::Hand::BlendTo(TargetHandIK hand) {
  jumpWeight.Aim(hand == TargetHandIK::OnJump ? 1 : 0, kHandBlendSeconds);
}

void ClimbIK::Hand::ReachFor(Vec3 position) {
  jumpTarget->SetPosition(position);
  BlendTo(TargetHandIK::OnJump);
}

void ClimbIK::OnCreate() {
  _climbAbility = Object().Get<ClimbAbility>();
  _animator = Object().Get<engine::Animator>();
  _animator->onIkPass.Add(this, &ClimbIK::OnIkPass);

  engine::SceneObject& effectors = Object().AddChild("Climb IK Effectos");
  _leftHand.onLedgeEffector = effectors.AddChild("Left Hand IK - Effector");
  _rightHand.onLedgeEffector = effectors.AddChild("Right Hand IK - Effector");
  _leftHand.jumpEffector = effectors.AddChild("Left Hand IK For Climb Jump - Effector");
  _rightHand.jumpEffector = effectors.AddChild("Right Hand IK For Climb Jump - Effector");
  _leftHand.finalIK = effectors.AddChild("Current Left Hand IK");
  _rightHand.finalIK = effectors.AddChild("Current Right Hand IK");
  _rightFoot.effector = effectors.AddChild("Right Foot IK Effector");
  _leftFoot.effector = effectors.AddChild("Left Foot IK Effector");
  _leftHand.jumpTarget = engine::CreateObject("LH Jump IK Target");
  _rightHand.jumpTarget = engine::CreateObject("RH Jump IK Target");
}

void ClimbIK::UpdateIKReferences(engine::LayerMask climbMask, engine::LayerMask footMask,
                                 const engine::Hit& horizontalHit) {
  _climbMask = climbMask;
  _footMask = footMask;
  _currentHorizontalHit = horizontalHit;
}

void ClimbIK::RunIK() {
  _leftHand.BlendTo(TargetHandIK::OnLedge);
  _rightHand.BlendTo(TargetHandIK::OnLedge);
  _weightIK.Aim(1, kFadeSeconds);
}

void ClimbIK::StopIK() { _weightIK.Aim(0, kFadeSeconds); }

void ClimbIK::OnIkPass(int layer) {
  if (layer != 0 || !applyIK || !_climbAbility->IsAbilityRunning()) return;
  _weightIK.Advance();
  PlaceHand(_rightHand);
  PlaceHand(_leftHand);
  PlaceFoot(_rightFoot);
  PlaceFoot(_leftFoot);
}

void ClimbIK::PlaceHand(Hand& hand) {
  const Vec3 animated = _animator->AnimatedPosition(hand.goal);
  const float shift = hand.inwards * handIKOffset.x * (1 - _animator->GetFloat(kHandSpreadCurve));
  hand.onLedgeEffector->SetLocalPose({Object().PointToLocal(animated) + engine::kRight * shift, handIKRotation});
  if (!_currentHorizontalHit.collider) return;

  const float grip = engine::Clamp01(_animator->GetFloat(hand.gripCurve));
  GripLedge(*hand.onLedgeEffector, grip);
  hand.jumpEffector->SetPosition(engine::Lerp(animated, hand.jumpTarget->Position(), grip));

  hand.jumpWeight.Advance();
  const engine::Pose onLedge = hand.onLedgeEffector->WorldPose();
  const engine::Pose onJump = hand.jumpEffector->WorldPose();
  hand.finalIK->SetPose({engine::Lerp(onLedge.position, onJump.position, hand.jumpWeight.value),
                         engine::Nlerp(onLedge.rotation, onJump.rotation, hand.jumpWeight.value)});
  _animator->SetIkPosition(hand.goal, hand.finalIK->Position(), _weightIK.value);
}

void ClimbIK::GripLedge(engine::SceneObject& effector, float grip) const {
  const Vec3 free = effector.Position();
  effector.SetPosition(AtHeight(free, engine::Lerp(free.y, SurfaceHeightUnder(free) + handIKOffset.y, grip)));

  Vec3 local = effector.LocalPosition();
  const float wallDepth = Object().PointToLocal(_currentHorizontalHit.point).z;
  local.z = engine::Lerp(local.z, wallDepth + handIKOffset.z, grip);
  if (local.z >= kNearestGrip) effector.SetLocalPosition(local);
}

float ClimbIK::SurfaceHeightUnder(Vec3 hand) const {
  const Vec3 forward = Object().Forward();
  const Probe probe{.filter = {_climbMask}};
  for (int i = 0; i < kTopCasts; ++i) {
    const Vec3 start = hand + engine::kUp * kTopCastHeight + forward * (kTopCastSpacing * i - kTopCastSetBack);
    for (const engine::Hit& hit :
         probe.CastAll(engine::Shape::Sphere(start, kProbeRadius), engine::kDown, kTopCastReach)) {
      if (hit.collider == _currentHorizontalHit.collider && hit.normal.y > kLevelNormalY) return hit.point.y;
    }
  }
  return hand.y - forward.y * kTopCastSetBack;
}

void ClimbIK::PlaceFoot(Foot& foot) {
  const Vec3 animated = Object().PointToLocal(_animator->AnimatedPosition(foot.goal));
  const auto sphere = engine::Shape::Sphere(Object().PointToWorld({animated.x, animated.y, 0}), kProbeRadius);
  const auto wall = engine::Physics().Cast(sphere, Object().Forward(), kFootReach, {_footMask});
  const float correction = wall ? Object().PointToLocal(wall->point).z - footOffset : 0;
  foot.delta = engine::Lerp(foot.delta, correction, kFootShare);
  foot.effector->SetLocalPosition(animated + engine::kForward * foot.delta);

  const float braced = (1 - _animator->GetFloat(kHangWeightParameter)) * _animator->GetFloat(kFootCurve);
  _animator->SetIkPosition(foot.goal, foot.effector->Position(), braced * _weightIK.value);
}

}  // namespace character
