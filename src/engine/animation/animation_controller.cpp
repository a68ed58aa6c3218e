/*
 * Turns a JSON definition and its clip files into a controller that is ready to play. Names of
 * parameters and clips are resolved to indices and pointers while loading, so a wrong name fails
 * at once, at the node that holds it. The order is fixed: parameters come before clips, whose
 * curves refer to them, and clips before layers, whose states point at them. Nested blends are
 * flattened into a list of leaves, and finished controllers are shared by asset name.
 */
#include "engine/animation/animation_controller.h"

#include <fmt/format.h>

#include "engine/animation/clip_baking.h"
#include "engine/core/assets.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

struct LoadedControllers {
  std::map<std::string, SharedController> byAsset;
};

}  // namespace

// The pointer leads into `states` and holds only while that list is unchanged. Null means that the
// layer has no such state.
const AnimationState* AnimationLayer::Find(AnimationId state) const {
  const auto found = std::ranges::find(states, state, &AnimationState::id);
  return found == states.end() ? nullptr : &*found;
}

AnimationController::AnimationController(const JsonNode& definition, std::span<const JsonNode> clipFiles)
    : skeleton_(definition["skeleton"] ? Avatar::Read(definition["skeleton"]) : Avatar{}) {
  for (const JsonNode& name : definition["parameters"].Items()) parameters_.emplace_back(name.As<std::string>());
  // Blend leaves keep pointers into `clips_`, so every clip has to be in place before the first
  // layer is read.
  BakeClips(clipFiles, definition["parameters"]);
  for (const JsonNode& layer : definition["layers"].Items()) layers_.push_back(ReadLayer(layer));
  if (layers_.empty()) definition["layers"].Fail("one layer or more");
}

const Clip* AnimationController::FindClip(const std::string& name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : &found->second;
}

std::optional<ParameterIndex> AnimationController::FindParameter(AnimationId parameter) const {
  const auto found = std::ranges::find(parameters_, parameter);
  if (found == parameters_.end()) return std::nullopt;
  // The index is the parameter's place in the definition's list: the second name gets 1.
  return found - parameters_.begin();
}

void AnimationController::BakeClips(std::span<const JsonNode> clipFiles, const JsonNode& parameters) {
  ClipKeysByName written;
  for (const JsonNode& file : clipFiles) ReadClipKeys(file, written);

  for (const auto& [name, keys] : written) {
    clips_[name] = BakeClip(keys, skeleton_);
    for (const auto& [curve, track] : keys.curves) {
      const std::optional<ParameterIndex> index = FindParameter(curve);
      // Each curve of a clip must have a parameter of the same name; one without is reported
      // against the parameter list.
      if (!index) parameters.Fail(fmt::format(R"(a list that has "{}", a curve of the clip "{}")", curve, name));
      // Several clips may carry the same curve, but its parameter is listed once.
      if (std::ranges::count(curveParameters_, *index) == 0) curveParameters_.push_back(*index);
    }
  }
}

AnimationLayer AnimationController::ReadLayer(const JsonNode& node) const {
  AnimationLayer layer{.ik = node["ik"].Or(false)};
  for (const JsonNode& bone : node["bones"].OptionalItems()) layer.bones.push_back(bone.AsEnum<Bone>(kBoneNames));

  const std::vector<JsonNode> states = node["states"].Items();
  if (states.empty()) node["states"].Fail("one state or more");
  for (const JsonNode& state : states) layer.states.push_back(ReadState(state));
  // A second pass, because an exit may lead to a state further down the list that the first pass
  // had not read yet. States without an exit yield an absent node and are passed over.
  for (const JsonNode& state : states) {
    const JsonNode next = state["exit"]["to"];
    if (next && !layer.Find(next.As<std::string>())) next.Fail("a state of this layer");
  }
  return layer;
}

AnimationState AnimationController::ReadState(const JsonNode& node) const {
  AnimationState state{.id = node["name"].As<std::string>(),
                       .mirror = ReadParameter(node["mirror"]),
                       .rate = ReadParameter(node["rate"]),
                       .keepsUp = node["keepsUp"].Or(false),
                       .steady = node["steady"].Or(false)};
  // A state with neither a clip nor a blend is allowed and simply has no leaves.
  if (node["clip"] || node["blend"]) ReadMotion(node, {}, state.leaves);
  // Leaves are stored in order and their points from the outermost blend inwards, so this is the
  // last point of the state's own blend: for points at 0, 2 and 5 it tests 5. The test for "blend"
  // goes first, since without one there may be no leaf or no point to look at.
  if (state.keepsUp && (!node["blend"] || state.leaves.back().points.front().at <= 0)) {
    node["keepsUp"].Fail("on a blend whose last point is above 0");
  }
  if (const JsonNode exit = node["exit"]) {
    state.exit = {exit["phase"].NumberIn(0, 1), exit["to"].As<std::string>(), exit["seconds"].Positive()};
  }
  return state;
}

// Calls itself for each motion of a blend and adds a leaf on reaching a clip. `branch` carries the
// points gathered on the way down. If a blend has a clip at 0 and, at 1, another blend of two
// clips, the result is three leaves: the first with one point, the others with two. Where a node
// has both, "blend" wins over "clip".
void AnimationController::ReadMotion(const JsonNode& node, const BlendLeaf& branch,
                                     std::vector<BlendLeaf>& leaves) const {
  const std::optional<ParameterIndex> parameter = ReadParameter(node["blend"]);
  if (!parameter) {
    const auto clip = clips_.find(node["clip"].As<std::string>());
    if (clip == clips_.end()) node["clip"].Fail("the name of a clip");
    leaves.push_back({&clip->second, branch.points});
    return;
  }

  const std::vector<JsonNode> motions = node["between"].Items();
  if (motions.empty()) node["between"].Fail("one motion or more");
  for (size_t i = 0; i < motions.size(); ++i) {
    BlendPoint point{.parameter = *parameter, .at = motions[i]["at"].As<float>()};
    // Neighbours are recorded only where they exist: among points at 0, 2 and 5, the middle one
    // has 0 below and 5 above, while the first has nothing below and the last nothing above.
    if (i > 0) point.below = motions[i - 1]["at"].As<float>();
    if (i + 1 < motions.size()) point.above = motions[i + 1]["at"].As<float>();
    if (point.below && *point.below >= point.at) motions[i]["at"].Fail("greater than the one before it");

    // A copy for each motion, so that the points of one do not end up in the next.
    BlendLeaf twig = branch;
    twig.points.push_back(point);
    ReadMotion(motions[i], twig, leaves);
  }
}

// An absent node is fine and gives no index, but a name that is not in the list is an error.
std::optional<ParameterIndex> AnimationController::ReadParameter(const JsonNode& node) const {
  if (!node) return std::nullopt;
  const std::optional<ParameterIndex> index = FindParameter(node.As<std::string>());
  if (!index) node.Fail("the name of a parameter");
  return index;
}

SharedController LoadController(const std::string& asset) {
  // The entry is created empty and filled only after the controller is built, so if loading
  // throws, the next call finds it empty and tries again.
  SharedController& controller = Shared<LoadedControllers>().byAsset[asset];
  if (controller) return controller;

  const JsonNode definition = ReadAsset(asset);
  std::vector<JsonNode> clipFiles;
  for (const JsonNode& file : definition["clips"].Items()) clipFiles.push_back(ReadAsset(file.As<std::string>()));
  controller = std::make_shared<const AnimationController>(definition, clipFiles);
  return controller;
}

}  // namespace engine
