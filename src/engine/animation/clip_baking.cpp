/*
 * Turns hand-written keys into evenly spaced frames. KeyReader makes smooth curves of the tracks
 * and answers for any phase of the finished clip, with direction, cycles and mirroring already
 * applied. BakeClip samples it from phase 0 to 1 and gathers poses, path, parameter curves and
 * events into a Clip.
 */
#include "engine/animation/clip_baking.h"

#include "engine/animation/limb_ik.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;
// Counts the steps between frames, so a clip has at most 101 frames. One of 2 seconds would want
// 120 steps but gets 100, or 50 a second.
constexpr int kMostFrames = 100;

/// The three curves of a track.
class SmoothTrack {
 public:
  SmoothTrack() = default;
  SmoothTrack(const KeyTrack& track, bool closed)
      : axes_{track.Smooth(0, closed), track.Smooth(1, closed), track.Smooth(2, closed)} {}

  Vec3 At(float phase) const { return {axes_[0].Evaluate(phase), axes_[1].Evaluate(phase), axes_[2].Evaluate(phase)}; }

 private:
  std::array<Curve, 3> axes_;
};

/// Answers what the keys say for any phase of the finished clip.
class KeyReader {
 public:
  KeyReader(const ClipKeys& keys, const Avatar& avatar)
      : keys_(keys), avatar_(avatar), travel_(keys.travel, false), yaw_(keys.yaw, false) {
    // Repeated cycles need closed tracks even if the clip does not loop, since each cycle runs
    // into the next. Travel and yaw stay open, because they end at the distance covered rather
    // than back at the start.
    const bool closed = keys.loop || keys.cycles > 1;
    shift_ = {keys.shift, closed};
    for (const Bone bone : kAllBones) {
      turn_[bone] = {keys.turn[bone], closed};
      reach_[bone] = {keys.reach[bone], closed};
    }
  }

  RootMotion RootAt(float phase) const {
    const RootMotion root = KeyedRoot(Directed(phase));
    return keys_.mirrored ? root.Mirrored() : root;
  }

  FigurePose PoseAt(float phase) const {
    // With 2 cycles, phase 0.75 becomes 1.5 and reads the keys at 0.5. A single cycle is not
    // wrapped, so that phase 1 still reads the last key.
    const float keyed = keys_.cycles > 1 ? Wrap(Directed(phase) * keys_.cycles, 1) : Directed(phase);
    FigurePose pose;
    pose.shift = shift_.At(keyed);
    for (const Bone bone : kAllBones) pose.turns[bone] = EulerRotation(turn_[bone].At(keyed));
    // Limbs come after all turns, because reaching starts from the pose of the bones above.
    // Mirroring comes last, so everything before it works in the space of the keys.
    for (const IkGoal goal : kAllIkGoals) PlaceLimb(pose, BoneOf(goal), keyed);
    return keys_.mirrored ? pose.Mirrored() : pose;
  }

 private:
  float Directed(float phase) const { return keys_.backwards ? 1 - phase : phase; }
  RootMotion KeyedRoot(float keyed) const { return {travel_.At(keyed), yaw_.At(keyed).x}; }

  void PlaceLimb(FigurePose& pose, Bone end, float keyed) const {
    if (keys_.reach[end].Empty()) return;
    const RootMotion origin = keys_.reachFromStart ? KeyedRoot(keyed) : RootMotion{};
    // Takes a place measured from the clip's start into the moving figure's space: a key at z =
    // 1.5 with travel z = 1 and no yaw is 0.5 ahead.
    Reach(pose, avatar_, end, YawRotation(-origin.yaw) * (reach_[end].At(keyed) - origin.travel));
    // A foot that reaches takes its keyed turn relative to the figure, not to the shin, so bending
    // the leg does not tilt it.
    if (IsFoot(end)) Orient(pose, avatar_, end, pose.turns[end]);
  }

  // Held by reference, so the keys and avatar must outlive the reader.
  const ClipKeys& keys_;
  const Avatar& avatar_;
  PerBone<SmoothTrack> turn_;
  PerBone<SmoothTrack> reach_;
  SmoothTrack shift_;
  SmoothTrack travel_;
  SmoothTrack yaw_;
};

std::vector<Clip::Cue> CuesOf(const ClipKeys& keys) {
  std::vector<Clip::Cue> cues;
  for (const auto& [name, phases] : keys.events) {
    for (int cycle = 0; cycle < keys.cycles; ++cycle) {
      for (const float keyed : phases) {
        // With 2 cycles, a key at 0.5 gives cues at 0.25 and 0.75.
        const float phase = (cycle + Clamp01(keyed)) / keys.cycles;
        cues.push_back({name, keys.backwards ? 1 - phase : phase});
      }
    }
  }
  return cues;
}

}  // namespace

Clip BakeClip(const ClipKeys& keys, const Avatar& avatar) {
  Clip clip{.seconds = keys.seconds, .loops = keys.loop, .events = CuesOf(keys)};
  for (const auto& [name, track] : keys.curves) clip.curves.push_back({name, track.Smooth(0, keys.loop)});

  const KeyReader reader(keys, avatar);
  const bool travels = !keys.travel.Empty() || !keys.yaw.Empty();
  // The length must be above 0, or the phase below would divide by 0.
  const int lastFrame = std::min(static_cast<int>(std::ceil(keys.seconds * kFramesPerSecond)), kMostFrames);
  const RootMotion start = reader.RootAt(0);
  clip.frames.reserve(lastFrame + 1);
  for (int frame = 0; frame <= lastFrame; ++frame) {
    const float phase = static_cast<float>(frame) / lastFrame;
    clip.frames.push_back(reader.PoseAt(phase));
    const RootMotion root = reader.RootAt(phase);
    // Measured from the first frame, so the path starts at zero even for a backwards clip, whose
    // root begins at the last key.
    if (travels) clip.path.push_back({root.travel - start.travel, root.yaw - start.yaw});
  }
  return clip;
}

}  // namespace engine
