#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

/// A place in a controller's list of parameters, and so in an animator's list of their values.
using ParameterIndex = size_t;

/// One point of a blend: all of the weight while the parameter is `at` it, none from its neighbours on.
struct BlendPoint {
  ParameterIndex parameter = 0;
  std::optional<float> below;
  float at = 0;
  std::optional<float> above;

  float Weight(std::span<const float> parameters) const {
    const float value = parameters[parameter];
    const std::optional<float>& neighbour = value < at ? below : above;
    return neighbour ? InverseLerp(*neighbour, at, value) : 1;
  }
};

/// A clip of a state, with the points of the nested blends that lead to it.
struct BlendLeaf {
  const Clip* clip = nullptr;
  std::vector<BlendPoint> points;

  float Weight(std::span<const float> parameters) const {
    float weight = 1;
    for (const BlendPoint& point : points) weight *= point.Weight(parameters);
    return weight;
  }
};

/// Something a layer can play. All its clips share one phase. assets/animation/README.md explains the options.
struct AnimationState {
  struct Exit {
    float phase = 1;
    AnimationId to;
    float seconds = 0;
  };

  AnimationId id;
  std::vector<BlendLeaf> leaves;
  std::optional<Exit> exit;
  std::optional<ParameterIndex> mirror;
  std::optional<ParameterIndex> rate;
  bool keepsUp = false;
  bool steady = false;

  bool Loops() const { return leaves.empty() || leaves.front().clip->loops; }
  /// Rounds a second, before any playback speed.
  float Frequency(std::span<const float> parameters) const;
  /// How many times faster than its `Frequency` the state plays.
  float Pace(std::span<const float> parameters, float playbackSpeed) const;
};

}  // namespace engine
