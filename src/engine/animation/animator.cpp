/*
 * Holds the side of the animator that callers use: it binds bones by name, builds one player for
 * each layer of the controller, and passes on requests to play, fade and set parameters. These
 * calls mostly just store values or start a player; Update later turns them into a pose. Names are
 * looked up on each call, and a failed lookup leaves the state untouched.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"

namespace engine {

void Animator::OnEnable() {
  Rebind();
  Shared<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() { Shared<AnimationSystem>().Remove(*this); }

void Animator::SetController(SharedController controller) {
  // The players go before the controller that they were built from is released. Parameters restart
  // at 0, sized to the new controller, since a ParameterIndex means nothing in another one.
  layers_.clear();
  match_.reset();
  controller_ = std::move(controller);
  parameters_.assign(controller_ ? controller_->ParameterCount() : 0, 0);
  if (!controller_) return;
  for (const AnimationLayer& layer : controller_->Layers()) layers_.emplace_back(layer);
}

void Animator::Rebind() {
  for (const Bone bone : kAllBones) bones_[bone] = Object().Find(BoneName(bone));
}

SceneObject* Animator::GetBone(Bone bone) const {
  // Falls back to a search by name when the reference is empty, but does not store what it finds;
  // only Rebind does.
  return bones_[bone] ? bones_[bone].Get() : Object().Find(BoneName(bone));
}

const AnimationState* Animator::FindState(AnimationId state, int layer) const {
  return HasLayer(layer) ? layers_[layer].Definition().Find(state) : nullptr;
}

void Animator::Play(AnimationId state, int layer, float normalizedTime) {
  const AnimationState* found = FindState(state, layer);
  if (!found) return;
  layers_[layer].Play(*found, normalizedTime);
  // A target match belongs to what layer 0 was playing, so other layers leave it alone.
  if (layer == 0) match_.reset();
}

void Animator::CrossFade(AnimationId state, float seconds, float offsetSeconds) {
  const AnimationState* found = FindState(state, 0);
  if (!found) return;
  // The player wants a phase, not seconds: 0.5 seconds into a state of 0.8 rounds a second is
  // phase 0.4.
  layers_.front().FadeTo(*found, seconds, offsetSeconds * found->Frequency(parameters_));
  match_.reset();
}

StateProgress Animator::CurrentState(int layer) const {
  return HasLayer(layer) ? layers_[layer].Current() : StateProgress{};
}

float Animator::CurrentStateSeconds(int layer) const {
  const AnimationState* state = FindState(CurrentState(layer).id, layer);
  return state && !state->leaves.empty() ? 1 / state->Frequency(parameters_) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer) && layer > 0) layers_[layer].weight = Clamp01(weight);
}

std::optional<ParameterIndex> Animator::FindParameter(AnimationId parameter) const {
  return controller_ ? controller_->FindParameter(parameter) : std::nullopt;
}

float Animator::GetFloat(AnimationId parameter) const {
  const std::optional<ParameterIndex> index = FindParameter(parameter);
  return index ? parameters_[*index] : 0;
}

void Animator::SetFloat(AnimationId parameter, float value) {
  if (const std::optional<ParameterIndex> index = FindParameter(parameter)) parameters_[*index] = value;
}

void Animator::DampFloat(AnimationId parameter, float target, float dampTime) {
  // The exponential makes the result independent of the frame rate. A delta equal to dampTime
  // covers about 0.63 of the way; a dampTime of 0 jumps to the target.
  const float share = dampTime > 0 ? 1 - std::exp(-Time().delta / dampTime) : 1;
  SetFloat(parameter, Lerp(GetFloat(parameter), target, share));
}

Vec3 Animator::AnimatedPosition(IkGoal goal) const {
  // Proportions may read the controller, so without one this gives the object's own origin.
  return Object().PointToWorld(controller_ ? pose_.Of(BoneOf(goal), Proportions()).position : kZero);
}

void Animator::SetIkPosition(IkGoal goal, Vec3 position, float weight) {
  // RunIk clears the requests before it raises onIkPass, so a goal set outside that event is lost.
  IkRequest& request = ikRequests_[static_cast<int>(goal)];
  request.target.position = position;
  request.positionWeight = weight;
}

void Animator::SetIkRotation(IkGoal goal, Quat rotation, float weight) {
  IkRequest& request = ikRequests_[static_cast<int>(goal)];
  request.target.rotation = rotation;
  request.rotationWeight = weight;
}

SceneObject& AddBones(SceneObject& parent, const Avatar& avatar) {
  PerBone<SceneObject*> bones{};
  for (const Bone bone : kAllBones) {
    // Needs kAllBones to list each parent before its children, as the parent's object must already
    // exist here.
    SceneObject& above = bone == Bone::Hips ? parent : *bones[ParentOf(bone)];
    bones[bone] = &above.AddChild(std::string(BoneName(bone)), avatar.Offset(bone));
  }
  return *bones[Bone::Hips];
}

}  // namespace engine
