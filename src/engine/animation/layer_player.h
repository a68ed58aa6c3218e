#pragma once

#include "engine/animation/animation_controller.h"

namespace engine {

/// Where a state that does not loop stays once it has played, so that it never seems to have begun again.
inline constexpr float kLastPhase = 0.9999f;

/// A state and how far it has got.
struct StateProgress {
  AnimationId id;
  float normalizedTime = 0;  ///< From 0 to just below 1. A loop starts over; any other state stays at its end.

  bool Is(AnimationId state) const { return id == state; }
};

/// The stretch of a clip that the last step played.
struct ClipStretch {
  const Clip* clip = nullptr;
  float weight = 0;
  float from = 0;
  float to = 0;  ///< Beyond 1 when a loop came round.
  bool mirrored = false;

  float Phase() const { return to - std::floor(to); }
  RootMotion Motion() const {
    const RootMotion motion = clip->MotionBetween(from, to);
    return mirrored ? motion.Mirrored() : motion;
  }
};

/// Plays the states of one layer and fades between them.
class LayerPlayer {
 public:
  float weight = 1;

  explicit LayerPlayer(const AnimationLayer& layer);

  const AnimationLayer& Definition() const { return *layer_; }
  /// During a fade, the state being left.
  StateProgress Current() const;
  bool Fading() const { return playing_.size() > 1; }

  void Play(const AnimationState& state, float phase);
  /// A fade that is under way goes on beneath the new one.
  void FadeTo(const AnimationState& state, float seconds, float phase);

  void Step(float seconds, float playbackSpeed, std::span<const float> parameters);
  /// What the last step played, the newest state first. The weights add up to less than 1 where a state is empty.
  std::span<const ClipStretch> Stretches() const { return stretches_; }
  PoseMixer Mix() const;

 private:
  struct Playing {
    const AnimationState* state = nullptr;
    float phase = 0;
    float presence = 1;  ///< How much of the states before it this one covers.
    float fadeSeconds = 0;
  };

  void StepFades(float seconds);
  void StepState(Playing& playing, float rounds, float stateWeight, std::span<const float> parameters);

  const AnimationLayer* layer_;
  std::vector<Playing> playing_;  ///< The oldest first.
  std::vector<ClipStretch> stretches_;
};

}  // namespace engine
