#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/animation_state.h"
#include "engine/core/json.h"

namespace engine {

/// States that play over those of the layers before.
struct AnimationLayer {
  std::vector<AnimationState> states;  ///< The layer starts in the first.
  std::vector<Bone> bones;             ///< Those that it moves; the first layer moves all.
  bool ik = false;                     ///< Whether it has a pass of inverse kinematics.

  const AnimationState* Find(AnimationId state) const;
};

/// Everything that a kind of figure can play. It never changes, and its animators share it.
class AnimationController {
 public:
  /// `definition` is the file of the states; `clipFiles` hold the clips that it names. Throws a `DataError`.
  AnimationController(const JsonNode& definition, std::span<const JsonNode> clipFiles);
  AnimationController(const AnimationController&) = delete;
  AnimationController& operator=(const AnimationController&) = delete;

  /// The proportions that the clips were made for. A controller whose clips are only curves needs none.
  const Avatar& Skeleton() const { return skeleton_; }
  const std::vector<AnimationLayer>& Layers() const { return layers_; }
  /// Null when it has none of that name.
  const Clip* FindClip(const std::string& name) const;
  size_t ParameterCount() const { return parameters_.size(); }
  std::optional<ParameterIndex> FindParameter(AnimationId parameter) const;
  /// Those that clips write through their curves.
  const std::vector<ParameterIndex>& CurveParameters() const { return curveParameters_; }

 private:
  void BakeClips(std::span<const JsonNode> clipFiles, const JsonNode& parameters);
  AnimationLayer ReadLayer(const JsonNode& node) const;
  AnimationState ReadState(const JsonNode& node) const;
  void ReadMotion(const JsonNode& node, const BlendLeaf& branch, std::vector<BlendLeaf>& leaves) const;
  std::optional<ParameterIndex> ReadParameter(const JsonNode& node) const;

  Avatar skeleton_;
  std::vector<AnimationId> parameters_;
  std::vector<ParameterIndex> curveParameters_;
  std::map<std::string, Clip> clips_;
  std::vector<AnimationLayer> layers_;
};

using SharedController = std::shared_ptr<const AnimationController>;

/// Reads a controller from assets/, such as "animation/figure.json", the first time that it is asked for.
SharedController LoadController(const std::string& asset);

}  // namespace engine
