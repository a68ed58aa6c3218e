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

  void SetRightHandIKTarget(TargetHandIK hand) { _rightHand.BlendTo(hand); }
  void SetLeftHandIKTarget(TargetHandIK hand) { _leftHand.BlendTo(hand); }
  /// Sends the hand towards the point where a hop will end.
  void SetRightHandJumpEffector(engine::Vec3 position) { _rightHand.ReachFor(position); }
  void SetLeftHandJumpEffector(engine::Vec3 position) { _leftHand.ReachFor(position); }

 protected:
  void OnCreate() override;

 private:
  /// A weight that gets to each new target in a given time.
  struct Ramp {
    float value = 0;
    float target = 0;
    float step = 0;

    void Aim(float newTarget, float seconds);
    void Advance();
  };

  struct Hand {
    engine::IkGoal goal;
    engine::AnimationId gripCurve;
    float inwards;  ///< Along the character's x axis.
    engine::Ref<engine::SceneObject> onLedgeEffector;
    engine::Ref<engine::SceneObject> jumpEffector;
    engine::Ref<engine::SceneObject> finalIK;
    engine::Ref<engine::SceneObject> jumpTarget;
    Ramp jumpWeight;

    void BlendTo(TargetHandIK hand);
    void ReachFor(engine::Vec3 position);
  };

  struct Foot {
    engine::IkGoal goal;
    engine::Ref<engine::SceneObject> effector;
    float delta = 0;  ///< The smoothed correction towards the wall.
  };

  void OnIkPass(int layer);
  void PlaceHand(Hand& hand);
  void GripLedge(engine::SceneObject& effector, float grip) const;
  float SurfaceHeightUnder(engine::Vec3 hand) const;
  void PlaceFoot(Foot& foot);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<ClimbAbility> _climbAbility;
  engine::LayerMask _climbMask;
  engine::LayerMask _footMask;
  engine::Hit _currentHorizontalHit;
  Ramp _weightIK;
  Hand _leftHand{engine::IkGoal::LeftHand, "LeftHand", 1};
  Hand _rightHand{engine::IkGoal::RightHand, "RightHand", -1};
  Foot _leftFoot{engine::IkGoal::LeftFoot};
  Foot _rightFoot{engine::IkGoal::RightFoot};
};

}  // namespace character
