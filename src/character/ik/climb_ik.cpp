/*
 * Corrects the animated hands and feet in the animator's IK pass while the climb ability runs.
 * RunIK, StopIK and the hand setters only choose target weights and steps; OnIkPass then advances
 * the weights and places the effectors. Each hand blends between a ledge effector and a jump
 * effector, and `_weightIK` fades hands and feet together. UpdateIKReferences must supply the
 * masks for the casts and the wall hit that the hands are placed by.
 */
#include "character/ik/climb_ik.h"

#include "character/climbing/climb_ability.h"
#include "character/frame_share.h"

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
// The row runs from 1 behind the hand to 19 * 0.075 - 1 = 0.425 ahead of it.
constexpr float kTopCastSpacing = 0.075f;
constexpr float kTopCastSetBack = 1;
constexpr float kTopCastHeight = 1;
constexpr float kTopCastReach = 1.5f;
// A normal this upright belongs to a slope of at most about 41 degrees.
constexpr float kLevelNormalY = 0.75f;
constexpr float kNearestGrip = 0.2f;

constexpr float kFootReach = 1;
constexpr float kFootShare = 0.1f;  ///< Of the remaining correction, in each pass at 60 frames a second.

float WeightOf(ClimbIK::TargetHandIK hand) { return hand == ClimbIK::TargetHandIK::OnJump ? 1 : 0; }

/// The step with which a weight gets to its target in that time.
float StepFor(float weight, float target, float seconds) { return std::abs(target - weight) / seconds; }

void Advance(float& weight, float target, float step) {
  weight = engine::MoveTowards(weight, target, step * engine::Time().delta);
}

engine::Pose Between(const engine::SceneObject& from, const engine::SceneObject& to, float weight) {
  return BlendPoses(from.WorldPose(), to.WorldPose(), weight);
}

}  // namespace

void ClimbIK::OnCreate() {
  _climbAbility = Object().Get<ClimbAbility>();
  _animator = Object().Get<engine::Animator>();
  _animator->onIkPass.Add(this, &ClimbIK::OnIkPass);

  // The effectors' local poses are worked out in the character's own space, so this parent has to
  // stay at the character's origin, unturned.
  engine::SceneObject& effectors = Object().AddChild("Climb IK Effectos");
  _leftHandOnLedgeEffector = effectors.AddChild("Left Hand IK - Effector");
  _rightHandOnLedgeEffector = effectors.AddChild("Right Hand IK - Effector");
  _leftHandJumpEffector = effectors.AddChild("Left Hand IK For Climb Jump - Effector");
  _rightHandJumpEffector = effectors.AddChild("Right Hand IK For Climb Jump - Effector");
  _leftHandFinalIK = effectors.AddChild("Current Left Hand IK");
  _rightHandFinalIK = effectors.AddChild("Current Right Hand IK");
  _rightFootEffector = effectors.AddChild("Right Foot IK Effector");
  _leftFootEffector = effectors.AddChild("Left Foot IK Effector");
  // Not children of the character, so the end of a hop stays put in the world while the body moves
  // towards it.
  _targetLHJump = engine::CreateObject("LH Jump IK Target");
  _targetRHJump = engine::CreateObject("RH Jump IK Target");
}

void ClimbIK::UpdateIKReferences(engine::LayerMask climbMask, engine::LayerMask footMask,
                                 const engine::Hit& horizontalHit) {
  _climbMask = climbMask;
  _footMask = footMask;
  _currentHorizontalHit = horizontalHit;
}

void ClimbIK::RunIK() {
  SetLeftHandIKTarget(TargetHandIK::OnLedge);
  SetRightHandIKTarget(TargetHandIK::OnLedge);
  _weightTarget = 1;
  // The step is measured from the present weight, so a fade that starts halfway also takes the
  // full time: from 0.5 to 1 in 0.12 s is about 4.2 a second.
  _weightStep = StepFor(_weightIK, _weightTarget, kFadeSeconds);
}

void ClimbIK::StopIK() {
  _weightTarget = 0;
  _weightStep = StepFor(_weightIK, _weightTarget, kFadeSeconds);
}

void ClimbIK::SetRightHandIKTarget(TargetHandIK hand) {
  _rhTargetWeight = WeightOf(hand);
  _rhStep = StepFor(_rightHandIKWeight, _rhTargetWeight, kHandBlendSeconds);
}

void ClimbIK::SetLeftHandIKTarget(TargetHandIK hand) {
  _lhTargetWeight = WeightOf(hand);
  _lhStep = StepFor(_leftHandIKWeight, _lhTargetWeight, kHandBlendSeconds);
}

void ClimbIK::SetRightHandJumpEffector(Vec3 position) {
  _targetRHJump->SetPosition(position);
  SetRightHandIKTarget(TargetHandIK::OnJump);
}

void ClimbIK::SetLeftHandJumpEffector(Vec3 position) {
  _targetLHJump->SetPosition(position);
  SetLeftHandIKTarget(TargetHandIK::OnJump);
}

void ClimbIK::OnIkPass(int layer) {
  // Passes for further layers would advance the weights again in the same frame. While the ability
  // is not running the weights stand still, so a fade that StopIK began halts where it is.
  if (layer != 0 || !applyIK || !_climbAbility->IsAbilityRunning()) return;
  Advance(_weightIK, _weightTarget, _weightStep);
  // Without a wall collider the hands are left to the animation, but the feet still look for the
  // wall with casts of their own.
  if (_currentHorizontalHit.collider) PlaceHands();
  PlaceFoot(engine::IkGoal::RightFoot, *_rightFootEffector, _rightFootDelta);
  PlaceFoot(engine::IkGoal::LeftFoot, *_leftFootEffector, _leftFootDelta);
}

void ClimbIK::PlaceHands() {
  AimAtLedge(kRightHand, *_rightHandOnLedgeEffector);
  AimAtLedge(kLeftHand, *_leftHandOnLedgeEffector);
  AimAtJump(kRightHand, *_rightHandJumpEffector, *_targetRHJump);
  AimAtJump(kLeftHand, *_leftHandJumpEffector, *_targetLHJump);

  Advance(_rightHandIKWeight, _rhTargetWeight, _rhStep);
  Advance(_leftHandIKWeight, _lhTargetWeight, _lhStep);
  // Reads the poses that the four calls above have just set, so the blend has to come after them.
  _rightHandFinalIK->SetPose(Between(*_rightHandOnLedgeEffector, *_rightHandJumpEffector, _rightHandIKWeight));
  _leftHandFinalIK->SetPose(Between(*_leftHandOnLedgeEffector, *_leftHandJumpEffector, _leftHandIKWeight));

  _animator->SetIkPosition(kRightHand.goal, _rightHandFinalIK->Position(), _weightIK);
  _animator->SetIkPosition(kLeftHand.goal, _leftHandFinalIK->Position(), _weightIK);
}

float ClimbIK::Grip(const Hand& hand) const { return engine::Clamp01(_animator->GetFloat(hand.gripCurve)); }

void ClimbIK::AimAtLedge(const Hand& hand, engine::SceneObject& effector) const {
  const Vec3 animated = Object().PointToLocal(_animator->AnimatedPosition(hand.goal));
  // With the default offset and a curve of 0, the right hand moves by -1 * 0.2 along x, towards
  // the middle. A curve of 1 leaves the clip's own spread.
  const float shift = hand.inwards * handIKOffset.x * (1 - _animator->GetFloat(kHandSpreadCurve));
  effector.SetLocalPose({animated + engine::kRight * shift, handIKRotation});

  const float grip = Grip(hand);
  const Vec3 free = effector.Position();
  // A grip of 0 keeps the animated height, and 1 puts the hand at the surface plus the offset. The
  // surface is sought from the hand's shifted place.
  effector.SetPosition(AtHeight(free, engine::Lerp(free.y, SurfaceHeightUnder(free) + handIKOffset.y, grip)));

  Vec3 local = effector.LocalPosition();
  const float wallDepth = Object().PointToLocal(_currentHorizontalHit.point).z;
  local.z = engine::Lerp(local.z, wallDepth + handIKOffset.z, grip);
  // A depth of less than 0.2 in front of the character is not taken over: the hand then keeps its
  // animated depth, though its new height stays.
  if (local.z >= kNearestGrip) effector.SetLocalPosition(local);
}

void ClimbIK::AimAtJump(const Hand& hand, engine::SceneObject& effector, const engine::SceneObject& target) const {
  effector.SetPosition(engine::Lerp(_animator->AnimatedPosition(hand.goal), target.Position(), Grip(hand)));
}

float ClimbIK::SurfaceHeightUnder(Vec3 hand) const {
  const Vec3 forward = Object().Forward();
  const Probe probe{.filter = {_climbMask}};
  for (int i = 0; i < kTopCasts; ++i) {
    const Vec3 start = hand + engine::kUp * kTopCastHeight + forward * (kTopCastSpacing * i - kTopCastSetBack);
    for (const engine::Hit& hit :
         probe.CastAll(engine::Shape::Sphere(start, kProbeRadius), engine::kDown, kTopCastReach)) {
      // Only the ledge that the wall hit found counts, and only its level top. The casts go from
      // back to front, so the rearmost fit wins.
      if (hit.collider == _currentHorizontalHit.collider && hit.normal.y > kLevelNormalY) return hit.point.y;
    }
  }
  // `forward.y` is 0 for an upright character, so when no cast fits, the hand keeps its own
  // height.
  return hand.y - forward.y * kTopCastSetBack;
}

void ClimbIK::PlaceFoot(engine::IkGoal foot, engine::SceneObject& effector, float& delta) {
  const Vec3 animated = Object().PointToLocal(_animator->AnimatedPosition(foot));
  // Starts in the character's plane, at z 0, and not at the foot, which the clip may already have
  // put inside the wall, where a forward cast could miss the face.
  const auto sphere = engine::Shape::Sphere(Object().PointToWorld({animated.x, animated.y, 0}), kProbeRadius);
  const auto wall = engine::Physics().Cast(sphere, Object().Forward(), kFootReach, {_footMask});
  // With an offset of 0.4, a wall at 0.55 pushes the foot 0.15 forwards and one at 0.3 pulls it
  // 0.1 back. Without a wall the correction eases back to 0.
  const float correction = wall ? Object().PointToLocal(wall->point).z - footOffset : 0;
  // Smooths the correction rather than the foot's position, so the foot still follows its clip
  // without lag. At 30 frames a second the share is 1 - 0.9 * 0.9 = 0.19.
  delta = engine::Lerp(delta, correction, ShareOfFrame(kFootShare, engine::Time().delta));
  effector.SetLocalPosition(animated + engine::kForward * delta);

  // The foot is left to the animation when the hang weight is 1 or the clip's foot curve is 0.
  const float braced = (1 - _animator->GetFloat(kHangWeightParameter)) * _animator->GetFloat(kFootCurve);
  _animator->SetIkPosition(foot, effector.Position(), braced * _weightIK);
}

}  // namespace character
