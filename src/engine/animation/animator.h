#pragma once

#include "engine/animation/target_match.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A marked moment of a clip.
struct AnimationEvent {
  std::string_view name;
  float clipWeight = 0;  ///< The clip's share of the pose.
};

/// Plays a controller's states on the bones below its object, which it finds by name. A state, parameter or layer that
/// the controller lacks is ignored and reads as 0. The bones are left alone while they are inactive.
class Animator : public Component {
 public:
  float speed = 1;  ///< Scales the pace of the states, but not of the fades between them.

  // Raised in this order, once a frame after `OnFrame`.
  Event<> onRootMotion;  ///< The animator never moves its object unasked; a listener may.
  Event<int> onIkPass;   ///< For each layer that has a pass, with its index.
  Event<const AnimationEvent&> onEvent;

  explicit Animator(SharedController controller = nullptr) { SetController(std::move(controller)); }

  const SharedController& Controller() const { return controller_; }
  /// Starts afresh; with none the animator does nothing.
  void SetController(SharedController controller);

  // Skeleton.

  const std::shared_ptr<const Avatar>& GetAvatar() const { return avatar_; }
  /// With none the figure has the proportions of the controller's skeleton.
  void SetAvatar(std::shared_ptr<const Avatar> avatar) { avatar_ = std::move(avatar); }
  /// Looks for the bones again. States, parameters and layer weights stay as they are.
  void Rebind();
  /// Null when the figure lacks it.
  SceneObject* GetBone(Bone bone) const;

  // States.

  bool HasState(AnimationId state, int layer = 0) const { return FindState(state, layer) != nullptr; }
  /// Switches at once.
  void Play(AnimationId state, int layer = 0, float normalizedTime = 0);
  /// Fades on layer 0, to the point `offsetSeconds` into the state. The transition has begun when this returns.
  void CrossFade(AnimationId state, float seconds, float offsetSeconds = 0);
  /// During a transition, the state being left.
  StateProgress CurrentState(int layer = 0) const;
  /// How long one round of that state takes, at playback speed 1; 0 for a state that plays nothing.
  float CurrentStateSeconds(int layer = 0) const;
  bool InTransition(int layer = 0) const { return HasLayer(layer) && layers_[layer].Fading(); }
  /// The first layer always shows in full.
  void SetLayerWeight(int layer, float weight);

  // Parameters.

  float GetFloat(AnimationId parameter) const;
  void SetFloat(AnimationId parameter, float value);
  /// Moves the parameter towards `target` for one frame; it covers about two thirds of the way in `dampTime`.
  void DampFloat(AnimationId parameter, float target, float dampTime);
  bool GetBool(AnimationId parameter) const { return GetFloat(parameter) != 0; }
  void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

  // Root motion, for listeners of `onRootMotion`.

  /// In the world, for this frame.
  Vec3 DeltaPosition() const { return deltaPosition_; }
  Quat DeltaRotation() const { return deltaRotation_; }
  /// Moves the object by `DeltaPosition`. Turning it is left to the caller.
  void ApplyRootTravel() { Object().SetPosition(Object().Position() + deltaPosition_); }
  /// For the newest state of layer 0. It ends at `match.end`, or when another state begins.
  void MatchTarget(const TargetMatch& match) { match_ = match; }
  bool IsMatchingTarget() const { return match_.has_value(); }

  // Inverse kinematics, for listeners of `onIkPass`. All in the world; a goal lasts for one frame.

  /// Where the animation alone puts the wrist or ankle.
  Vec3 AnimatedPosition(IkGoal goal) const;
  void SetIkPosition(IkGoal goal, Vec3 position, float weight);
  void SetIkRotation(IkGoal goal, Quat rotation, float weight);

  /// Advances and poses the figure. The engine does this every frame; call it with 0 to show a change at once.
  void Update(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct IkRequest {
    Pose target;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers_); }
  const AnimationState* FindState(AnimationId state, int layer) const;
  std::optional<ParameterIndex> FindParameter(AnimationId parameter) const;
  const Avatar& Proportions() const { return avatar_ ? *avatar_ : controller_->Skeleton(); }

  void WriteCurves();
  void MoveRoot();
  void MixLayers();
  void RunIk();
  void PoseBones();
  void RaiseEvents();

  SharedController controller_;
  std::shared_ptr<const Avatar> avatar_;
  std::vector<LayerPlayer> layers_;
  std::vector<float> parameters_;
  PerBone<Ref<SceneObject>> bones_;
  FigurePose pose_;
  std::array<IkRequest, kAllIkGoals.size()> ikRequests_;
  std::optional<TargetMatch> match_;
  Vec3 deltaPosition_ = kZero;
  Quat deltaRotation_ = kNoRotation;
};

/// Builds a skeleton at rest below `parent`, and returns its hips.
SceneObject& AddBones(SceneObject& parent, const Avatar& avatar);

}  // namespace engine
