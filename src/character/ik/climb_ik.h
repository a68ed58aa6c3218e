#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace character {

class ClimbAbility;

/// While the character hangs, pulls its hands onto the ledge and presses its feet against the wall, as far as the
/// curves of the playing clips ask for it.
class ClimbIK : public engine::Component {
 public:
  enum class TargetHandIK { OnLedge, OnJump };

  /// Towards the body's middle, above the ledge's top, and beyond its face.
  engine::Vec3 handIKOffset{0.2f, 0, 0};
  engine::Quat handIKRotation = engine::kNoRotation;
  float footOffset = 0.4f;  ///< The distance of the wall that the clips were made for.
  bool applyIK = true;

  void UpdateIKReferences(engine::LayerMask climbMask, engine::LayerMask footMask, const engine::Hit& horizontalHit);
  void RunIK();
  void StopIK();

  void SetRightHandIKTarget(TargetHandIK hand);
  void SetLeftHandIKTarget(TargetHandIK hand);
  /// Sends the hand towards the point where a hop will end.
  void SetRightHandJumpEffector(engine::Vec3 position);
  void SetLeftHandJumpEffector(engine::Vec3 position);

 protected:
  void OnCreate() override;

 private:
  using Effector = engine::Ref<engine::SceneObject>;

  /// What tells one hand from the other.
  struct Hand {
    engine::IkGoal goal;
    engine::AnimationId gripCurve;
    float inwards;  ///< Along the character's x axis.
  };
  static constexpr Hand kLeftHand{engine::IkGoal::LeftHand, "LeftHand", 1};
  static constexpr Hand kRightHand{engine::IkGoal::RightHand, "RightHand", -1};

  void OnIkPass(int layer);
  void PlaceHands();
  /// How far the playing clips want the hand on its target, from 0 to 1.
  float Grip(const Hand& hand) const;
  void AimAtLedge(const Hand& hand, engine::SceneObject& effector) const;
  void AimAtJump(const Hand& hand, engine::SceneObject& effector, const engine::SceneObject& target) const;
  float SurfaceHeightUnder(engine::Vec3 hand) const;
  void PlaceFoot(engine::IkGoal foot, engine::SceneObject& effector, float& delta);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<ClimbAbility> _climbAbility;
  engine::LayerMask _climbMask;
  engine::LayerMask _footMask;
  engine::Hit _currentHorizontalHit;

  // Each weight moves towards its target by its step in a second.
  float _weightIK = 0, _weightTarget = 0, _weightStep = 0;
  float _leftHandIKWeight = 0, _lhTargetWeight = 0, _lhStep = 0;  ///< 0 is on the ledge, 1 reaching out in a hop.
  float _rightHandIKWeight = 0, _rhTargetWeight = 0, _rhStep = 0;

  Effector _leftHandOnLedgeEffector, _rightHandOnLedgeEffector;
  Effector _leftHandJumpEffector, _rightHandJumpEffector;
  Effector _leftHandFinalIK, _rightHandFinalIK;  ///< Between the two above.
  Effector _targetLHJump, _targetRHJump;         ///< Where a hop will end.
  Effector _leftFootEffector, _rightFootEffector;
  float _leftFootDelta = 0, _rightFootDelta = 0;  ///< The smoothed corrections towards the wall.
};

}  // namespace character
