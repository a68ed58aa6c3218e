#pragma once

#include "character/abilities/draggable.h"
#include "character/abilities/traversal_ability.h"
#include "character/camera/view.h"
#include "character/ik/ik_scheduler.h"

namespace character {

/// Grips a block on the interact input, moves it with the stick, and lets go on the next interact input.
class PushAbility : public TraversalAbility {
 public:
  float speed = 2;
  float positionSmoothnessTime = 0.12f;  ///< Seconds to get to the grip.
  std::string pushAnimationBlendState = "Push Blend";
  std::string horizontalFloatParam = "Horizontal";
  std::string verticalFloatParam = "Vertical";

  bool ReadyToRun() override;
  void UpdateAbility() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void OnCreate() override;
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  static constexpr engine::AnimationId _animMotionSpeedID = "Motion Speed";

  /// Neither running nor only just stopped.
  bool Rested() const;
  /// The grip's standing pose, at the character's own height.
  engine::Pose Stance() const;
  void HoldWith(engine::IkGoal hand, const engine::SceneObject* target);
  void Approach();
  void Push();
  void AnimatePush(engine::Vec3 direction);

  engine::Ref<IKScheduler> _ikScheduler;
  View _camera;
  engine::Ref<IDraggable> _draggable;
  std::vector<engine::Ref<engine::Collider>> _triggeredObjs;
  bool _isMatchingTarget = false;
  float _step = 0;
  engine::AnimationId _animHorizontalID;
  engine::AnimationId _animVerticalID;
  engine::Vec3 _lastPosition = engine::kZero;
};

}  // namespace character
