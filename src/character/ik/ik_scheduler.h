#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace character {

/// A request to hold one hand or foot at a pose in the world. A new one, and a copy too, starts faded out.
class IKPass {
 public:
  engine::Vec3 position;
  engine::Quat rotation;
  engine::IkGoal ikGoal;
  float weight = 0;  ///< How far it has faded in.
  float positionWeight;
  float rotationWeight;
  bool isStartingIK = false;
  bool isStoppingIK = false;
  float targetWeight = 0;

  IKPass(engine::Vec3 targetPosition, engine::Quat targetRotation, engine::IkGoal goal, float ofPosition,
         float ofRotation);
  IKPass(const IKPass& reference);
  IKPass(IKPass&&) noexcept = default;

  /// Takes the pose and its two weights, and leaves the fade alone.
  void CopyParameters(const IKPass& instanceToCopy);
  void UpdateWeight(float smoothTime);

 private:
  float _vel = 0;
};

/// Fades a character's requests for inverse kinematics in and out, one for each hand and foot.
class IKScheduler : public engine::Component {
 public:
  float IKSmoothTime = 0.12f;  ///< Seconds.
  bool _applyIK = true;

  /// Starts the pass of that goal, or moves its target.
  void ApplyIK(const IKPass& ikPass);
  void StopIK(engine::IkGoal goal);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  IKPass* Find(engine::IkGoal goal);
  void OnIkPass(int layer);

  engine::Ref<engine::Animator> _animator;
  std::vector<IKPass> _ikPassList;
};

}  // namespace character
