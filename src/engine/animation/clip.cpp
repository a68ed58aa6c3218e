/*
 * Samples a baked clip at any phase, by blending the two nearest frames for the pose or the two
 * nearest path entries for the root motion.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

/// A moment between frame `before` and the next.
struct Moment {
  size_t before;
  float fraction;
};

Moment MomentOf(float phase, size_t frameCount) {
  const float position = Clamp01(phase) * (frameCount - 1);
  // Capped so that a next frame exists: of 5 frames, phase 1 gives frame 3 with fraction 1. Needs
  // at least two frames.
  const size_t before = std::min(static_cast<size_t>(position), frameCount - 2);
  return {before, position - before};
}

}  // namespace

void Clip::AddPoseTo(PoseMixer& mixer, float phase, float weight, bool mirrored) const {
  const auto add = [&](const FigurePose& frame, float share) {
    if (mirrored) return mixer.Add(frame.Mirrored(), weight * share);
    mixer.Add(frame, weight * share);
  };
  const auto [before, fraction] = MomentOf(phase, frames.size());
  add(frames[before], 1 - fraction);
  add(frames[before + 1], fraction);
}

RootMotion Clip::MotionBetween(float from, float to) const {
  if (path.empty()) return {};
  const RootMotion start = PathAt(from);
  const RootMotion end = PathAt(to);
  // Turned back by the starting yaw, so the travel is relative to how the figure faces at `from`.
  return {YawRotation(-start.yaw) * (end.travel - start.travel), end.yaw - start.yaw};
}

RootMotion Clip::PathAt(float phase) const {
  // Phase 2.25 is two whole paths plus the point at 0.25.
  const float rounds = std::floor(phase);
  const auto [before, fraction] = MomentOf(phase - rounds, path.size());
  return {Lerp(path[before].travel, path[before + 1].travel, fraction) + path.back().travel * rounds,
          Lerp(path[before].yaw, path[before + 1].yaw, fraction) + path.back().yaw * rounds};
}

}  // namespace engine
