/*
 * Reads clips from JSON into ClipKeys. Each clip starts as a copy of the one it is "like", or from
 * defaults, and the members it has then replace the copied ones. Bone tracks written for the left
 * side also fill the right side unless the clip writes that itself. Mistakes are reported through
 * Fail on the node concerned.
 */
#include "engine/animation/clip_keys.h"

namespace engine {
namespace {

constexpr float kShortestClip = 0.05f;
constexpr float kLongestClip = 60;
constexpr int kMostCycles = 16;
// Mirroring swaps left and right along x: a turn about x keeps its sign while those about y and z
// flip, and a place flips only its x.
constexpr Vec3 kMirrorTurn{1, -1, -1};
constexpr Vec3 kMirrorPlace{-1, 1, 1};

std::vector<std::pair<std::string, JsonNode>> OptionalMembers(const JsonNode& node) {
  return node ? node.Members() : std::vector<std::pair<std::string, JsonNode>>{};
}

void ReadBoneTracks(const JsonNode& node, Vec3 mirror, float stagger, PerBone<KeyTrack>& tracks) {
  for (const auto& [name, track] : OptionalMembers(node)) {
    const auto bone = std::ranges::find(kAllBones, name, BoneName);
    if (bone == kAllBones.end()) track.Fail("named after a bone");
    tracks[*bone] = KeyTrack::Read(track, 3);

    const Bone twin = TwinOf(*bone);
    // Looks at the node rather than the tracks, so the order of members does not matter and an
    // inherited right track is replaced. Changing only the stagger leaves inherited echoes as they
    // were.
    if (name.ends_with('L') && !node[BoneName(twin)]) tracks[twin] = tracks[*bone].Echo(mirror, stagger);
  }
}

void ReadTracks(const JsonNode& node, ClipKeys& keys) {
  ReadBoneTracks(node["turn"], kMirrorTurn, keys.stagger, keys.turn);
  ReadBoneTracks(node["reach"], kMirrorPlace, keys.stagger, keys.reach);
  // Checks the finished set, so echoed and inherited tracks are covered too.
  for (const Bone bone : kAllBones) {
    if (!keys.reach[bone].Empty() && !IsHand(bone) && !IsFoot(bone)) node["reach"].Fail("for hands and feet only");
  }
  if (const JsonNode shift = node["shift"]) keys.shift = KeyTrack::Read(shift, 3);
  if (const JsonNode travel = node["travel"]) keys.travel = KeyTrack::Read(travel, 3);
  if (const JsonNode yaw = node["yaw"]) keys.yaw = KeyTrack::Read(yaw, 1);
  for (const auto& [name, curve] : OptionalMembers(node["curves"])) keys.curves[name] = KeyTrack::Read(curve, 1);
}

ClipKeys StartingPoint(const JsonNode& like, const ClipKeysByName& clips) {
  if (!like) return {};
  const auto found = clips.find(like.As<std::string>());
  // Only clips read before this one can be found, whether from this file or an earlier one.
  if (found == clips.end()) like.Fail("the name of an earlier clip");
  return found->second;
}

}  // namespace

void ReadClipKeys(const JsonNode& file, ClipKeysByName& clips) {
  for (const auto& [name, node] : file.Members()) {
    ClipKeys keys = StartingPoint(node["like"], clips);
    // Only a clip that is "like" another may leave out its length and keep the inherited one.
    if (node["seconds"] || !node["like"]) keys.seconds = node["seconds"].NumberIn(kShortestClip, kLongestClip);
    if (const JsonNode cycles = node["cycles"]) keys.cycles = static_cast<int>(cycles.IntegerIn(1, kMostCycles));
    if (const JsonNode stagger = node["stagger"]) keys.stagger = stagger.NumberIn(0, 1);
    keys.loop = node["loop"].Or(keys.loop);
    keys.reachFromStart = node["reachFromStart"].Or(keys.reachFromStart);
    keys.backwards = node["backwards"].Or(keys.backwards);
    keys.mirrored = node["mirrored"].Or(keys.mirrored);
    // Must follow the stagger, which the echoed tracks use.
    ReadTracks(node, keys);
    // Replaces the phases of the events named here and keeps other inherited events.
    for (const auto& [event, phases] : OptionalMembers(node["events"])) keys.events[event] = phases.AsList<float>();
    clips[name] = std::move(keys);
  }
}

}  // namespace engine
