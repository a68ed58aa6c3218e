/*
 * Advances the states of a layer and records which stretch of each clip was played. Step starts a
 * due exit, moves the fades on, then moves each state's phase and refills stretches_; Mix reads
 * those, so it gives the pose of the last step. playing_ is never empty: the constructor plays the
 * layer's first state, and states are removed only when a later one remains.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

constexpr size_t kMostStatesAtOnce = 4;
constexpr size_t kUsualMostClips = 12;
constexpr float kFaintestWeight = 0.001f;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationLayer& layer) : layer_(&layer) {
  playing_.reserve(kMostStatesAtOnce);
  stretches_.reserve(kUsualMostClips);
  Play(layer.states.front(), 0);
}

StateProgress LayerPlayer::Current() const {
  // With three states in play this is the middle one, which the newest is covering, and not the
  // oldest.
  const Playing& current = playing_[playing_.size() - (Fading() ? 2 : 1)];
  return {current.state->id, current.phase};
}

void LayerPlayer::Play(const AnimationState& state, float phase) {
  playing_.assign(1, {&state, std::clamp(phase, 0.0f, kLastPhase)});
}

void LayerPlayer::FadeTo(const AnimationState& state, float seconds, float phase) {
  // StepFades divides by the fade's length, so a fade without one must not get into the list.
  if (seconds <= 0) return Play(state, phase);
  if (playing_.size() == kMostStatesAtOnce) {
    playing_.erase(playing_.begin());
    // The oldest state has nothing beneath it and must cover fully, or the weights would no longer
    // add up to 1.
    playing_.front().presence = 1;
  }
  playing_.push_back({&state, std::clamp(phase, 0.0f, kLastPhase), 0, seconds});
}

void LayerPlayer::Step(float seconds, float playbackSpeed, std::span<const float> parameters) {
  const Playing newest = playing_.back();
  // A state that does not loop stops at kLastPhase, so an exit at phase 1 would not be reached
  // without the lower limit.
  if (const auto& exit = newest.state->exit; exit && newest.phase >= std::min(exit->phase, kLastPhase)) {
    FadeTo(*layer_->Find(exit->to), exit->seconds, 0);
  }
  StepFades(seconds);

  stretches_.clear();
  float uncovered = 1;
  // From the newest down, each state takes its presence out of what is still uncovered. Presences
  // of 1, 0.5 and 0.25, oldest first, give the newest 0.25, the next 0.75 * 0.5 = 0.375 and the
  // oldest the remaining 0.375.
  for (auto playing = playing_.rbegin(); playing != playing_.rend(); ++playing) {
    const AnimationState& state = *playing->state;
    const float rounds = seconds * state.Frequency(parameters) * state.Pace(parameters, playbackSpeed);
    StepState(*playing, rounds, uncovered * playing->presence, parameters);
    uncovered *= 1 - playing->presence;
  }
}

void LayerPlayer::StepFades(float seconds) {
  size_t covered = 0;
  for (size_t i = 1; i < playing_.size(); ++i) {
    playing_[i].presence = MoveTowards(playing_[i].presence, 1, seconds / playing_[i].fadeSeconds);
    // Whatever lies beneath a state that covers fully has no weight left, so all before the last
    // such state can go.
    if (playing_[i].presence == 1) covered = i;
  }
  playing_.erase(playing_.begin(), playing_.begin() + covered);
}

void LayerPlayer::StepState(Playing& playing, float rounds, float stateWeight, std::span<const float> parameters) {
  const AnimationState& state = *playing.state;
  const float from = playing.phase;
  // The end stays unwrapped for the stretch: a loop going from 0.9 by 0.2 records 1.1, which tells
  // that it came round, while its phase becomes 0.1.
  const float to = state.Loops() ? from + rounds : std::min(from + rounds, kLastPhase);
  playing.phase = to - std::floor(to);

  const bool mirrored = state.mirror && parameters[*state.mirror] != 0;
  for (const BlendLeaf& leaf : state.leaves) {
    const float clipWeight = stateWeight * leaf.Weight(parameters);
    if (clipWeight >= kFaintestWeight) stretches_.push_back({leaf.clip, clipWeight, from, to, mirrored});
  }
}

PoseMixer LayerPlayer::Mix() const {
  PoseMixer mixer;
  for (const ClipStretch& stretch : stretches_) {
    stretch.clip->AddPoseTo(mixer, stretch.Phase(), stretch.weight, stretch.mirrored);
  }
  return mixer;
}

}  // namespace engine
