/*
 * Carries out one update of the figure, in an order that matters: the layers step, layer 0 writes
 * its curves into the parameters, root motion is worked out and announced, and then the pose is
 * mixed, corrected by inverse kinematics and copied to the bones. Events come last. Listeners run
 * in the middle of this and may replace the controller, so the steps check it again after raising
 * an event.
 */
#include "engine/animation/animator.h"

namespace engine {
namespace {

/// Whether the stretch played that phase, in any round. Its end belongs to the next one.
bool Passes(const ClipStretch& stretch, float phase) {
  // A stretch from 0.9 to 1.1 passes phase 0, since ceil(1.1) = 2 is more than ceil(0.9) = 1.
  return std::ceil(stretch.to - phase) > std::ceil(stretch.from - phase);
}

}  // namespace

void Animator::Update(float seconds) {
  // Listeners may take the controller away, or give another.
  const SharedController controller = controller_;
  if (!controller) return;

  // Stepping comes before WriteCurves, so blends read the curve parameters as they stood before
  // this update.
  for (LayerPlayer& layer : layers_) layer.Step(seconds, speed, parameters_);
  WriteCurves();
  MoveRoot();
  // If a listener of onRootMotion swapped the controller, the new layers have not been stepped
  // yet, so posing waits for the next update.
  if (controller_ == controller && bones_[Bone::Hips] && bones_[Bone::Hips]->ActiveInScene()) {
    MixLayers();
    RunIk();
    PoseBones();
  }
  RaiseEvents();
}

void Animator::WriteCurves() {
  // Zeroed first because the clips add their shares below. A value set by hand on such a parameter
  // lasts only until here.
  for (const ParameterIndex index : controller_->CurveParameters()) parameters_[index] = 0;
  for (const ClipStretch& stretch : layers_.front().Stretches()) {
    for (const auto& [parameter, curve] : stretch.clip->curves) {
      parameters_[*controller_->FindParameter(parameter)] += curve.Evaluate(stretch.Phase()) * stretch.weight;
    }
  }
}

void Animator::MoveRoot() {
  const std::span<const ClipStretch> stretches = layers_.front().Stretches();
  RootMotion motion;
  for (const ClipStretch& stretch : stretches) {
    const RootMotion part = stretch.Motion();
    motion.travel += part.travel * stretch.weight;
    motion.yaw += part.yaw * stretch.weight;
  }
  if (match_ && !stretches.empty()) {
    // Steered before the check for the end, so the stretch that finishes the match is still
    // corrected.
    motion = match_->Steer(motion, stretches.front(), Object().WorldPose(), Proportions());
    if (match_->IsOverAfter(stretches.front())) match_.reset();
  }
  // The travel is in the figure's space; the object's rotation takes it to the world. Both deltas
  // must be set before the event, as listeners read them.
  deltaPosition_ = Object().Rotation() * motion.travel;
  deltaRotation_ = motion.yaw == 0 ? kNoRotation : YawRotation(motion.yaw);
  onRootMotion.Raise();
}

void Animator::MixLayers() {
  pose_ = layers_.front().Mix().Mean();
  for (const LayerPlayer& layer : std::span(layers_).subspan(1)) {
    if (layer.weight == 0 || layer.Stretches().empty()) continue;
    const PoseMixer mixer = layer.Mix();
    const FigurePose over = mixer.Mean();
    for (const Bone bone : layer.Definition().bones) {
      // A layer at weight 0.5 whose stretches add up to 0.4 pulls its bones 0.2 of the way. Only
      // turns are overlaid; the shift stays that of layer 0.
      pose_.turns[bone] = Nlerp(pose_.turns[bone], over.turns[bone], layer.weight * mixer.TotalWeight());
    }
  }
}

void Animator::RunIk() {
  ikRequests_.fill({});
  for (int layer = 0; HasLayer(layer); ++layer) {
    if (layers_[layer].Definition().ik) onIkPass.Raise(layer);
  }
  // A listener may have removed the controller, which Proportions needs when there is no avatar.
  if (!controller_) return;

  const Avatar& avatar = Proportions();
  for (const IkGoal goal : kAllIkGoals) {
    const auto& [target, positionWeight, rotationWeight] = ikRequests_[static_cast<int>(goal)];
    if (positionWeight <= 0 && rotationWeight <= 0) continue;
    const Bone end = BoneOf(goal);
    const Pose animated = pose_.Of(end, avatar);
    if (positionWeight > 0) {
      Reach(pose_, avatar, end, Lerp(animated.position, Object().PointToLocal(target.position), positionWeight));
    }
    const Quat wanted = glm::conjugate(Object().Rotation()) * target.rotation;
    // Also runs for a goal with only a position: at rotation weight 0 it restores the animated
    // rotation, which bending the limb would otherwise have changed.
    Orient(pose_, avatar, end, Nlerp(animated.rotation, wanted, rotationWeight));
  }
}

void Animator::PoseBones() {
  if (!controller_) return;
  const Avatar& avatar = Proportions();
  for (const Bone bone : kAllBones) {
    if (SceneObject* object = bones_[bone].Get()) object->SetLocalPose(pose_.Local(bone, avatar));
  }
}

// By index and by copy, as a listener may change what is playing.
void Animator::RaiseEvents() {
  for (int layer = 0; HasLayer(layer); ++layer) {
    for (size_t i = 0; HasLayer(layer) && i < layers_[layer].Stretches().size(); ++i) {
      const ClipStretch stretch = layers_[layer].Stretches()[i];
      // A clip with share 0.5 on a layer at 0.8 reports 0.4.
      const float weight = stretch.weight * layers_[layer].weight;
      for (const Clip::Cue& cue : stretch.clip->events) {
        if (weight > 0 && Passes(stretch, cue.phase)) onEvent.Raise({cue.name, weight});
      }
    }
  }
}

}  // namespace engine
