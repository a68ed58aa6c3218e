/*
 * Works out how fast a state plays: the rounds per second of its weighted clips, and a factor on
 * top.
 */
#include "engine/animation/animation_state.h"

namespace engine {

float AnimationState::Frequency(std::span<const float> parameters) const {
  float frequency = 0;
  for (const BlendLeaf& leaf : leaves) frequency += leaf.Weight(parameters) / leaf.clip->seconds;
  return frequency;
}

float AnimationState::Pace(std::span<const float> parameters, float playbackSpeed) const {
  float pace = steady ? 1 : playbackSpeed;
  if (rate) pace *= parameters[*rate];
  if (keepsUp) {
    const BlendPoint& fastest = leaves.back().points.front();
    const float needed = parameters[fastest.parameter] / fastest.at;
    // With the last leaf at 4 and its parameter at 6, the pace is at least 1.5.
    if (needed > 1) pace = std::max(pace, needed);
  }
  return std::max(pace, 0.0f);
}

}  // namespace engine
