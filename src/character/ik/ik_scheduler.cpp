/*
 * Keeps at most one pass for each goal and fades it in or out. ApplyIK and StopIK only set the
 * target weight; OnFrame moves the weight towards it, and OnIkPass gives the animator the pose at
 * that weight.
 */
#include "character/ik/ik_scheduler.h"

#include "engine/core/damping.h"
#include "engine/core/time.h"

namespace character {
namespace {

// Cuts off the long tail of the damping, which nears 0 ever more slowly.
constexpr float kFaintestPass = 0.1f;

}  // namespace

IKPass::IKPass(engine::Vec3 targetPosition, engine::Quat targetRotation, engine::IkGoal goal, float ofPosition,
               float ofRotation)
    : position(targetPosition),
      rotation(targetRotation),
      ikGoal(goal),
      positionWeight(ofPosition),
      rotationWeight(ofRotation) {}

// Passes on only the request, so the weights and the damping speed start at 0.
IKPass::IKPass(const IKPass& reference)
    : IKPass(reference.position, reference.rotation, reference.ikGoal, reference.positionWeight,
             reference.rotationWeight) {}

void IKPass::CopyParameters(const IKPass& instanceToCopy) {
  position = instanceToCopy.position;
  rotation = instanceToCopy.rotation;
  positionWeight = instanceToCopy.positionWeight;
  rotationWeight = instanceToCopy.rotationWeight;
}

void IKPass::UpdateWeight(float smoothTime) {
  weight = engine::SmoothDamp(weight, targetWeight, _vel, smoothTime, engine::Time().delta);
}

void IKScheduler::OnCreate() {
  _animator = Object().Get<engine::Animator>();
  _animator->onIkPass.Add(this, &IKScheduler::OnIkPass);
}

IKPass* IKScheduler::Find(engine::IkGoal goal) {
  const auto pass = std::ranges::find(_ikPassList, goal, &IKPass::ikGoal);
  return pass == _ikPassList.end() ? nullptr : &*pass;
}

void IKScheduler::ApplyIK(const IKPass& ikPass) {
  IKPass* pass = Find(ikPass.ikGoal);
  // Growing the vector moves the other passes, as their move constructor is noexcept; copying them
  // would restart their fades.
  if (!pass) pass = &_ikPassList.emplace_back(ikPass);
  pass->CopyParameters(ikPass);
  pass->targetWeight = 1;
}

void IKScheduler::StopIK(engine::IkGoal goal) {
  // The pass stays in the list, so a later ApplyIK fades in from the weight it has then.
  if (IKPass* pass = Find(goal)) pass->targetWeight = 0;
}

void IKScheduler::OnFrame() {
  for (IKPass& pass : _ikPassList) pass.UpdateWeight(IKSmoothTime);
}

void IKScheduler::OnIkPass(int layer) {
  if (layer != 0 || !_applyIK) return;
  for (const IKPass& pass : _ikPassList) {
    if (pass.weight < kFaintestPass) continue;
    _animator->SetIkPosition(pass.ikGoal, pass.position, pass.weight * pass.positionWeight);
    _animator->SetIkRotation(pass.ikGoal, pass.rotation, pass.weight * pass.rotationWeight);
  }
}

}  // namespace character
