#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/animation/figure_pose.h"
#include "engine/core/curve.h"

namespace engine {

/// How far an animation carries the figure, in the figure's space before the move.
struct RootMotion {
  Vec3 travel = kZero;
  float yaw = 0;

  RootMotion Mirrored() const { return {{-travel.x, travel.y, travel.z}, -yaw}; }
};

/// An animation, baked into evenly spaced frames. A phase runs from 0 to 1 over it.
struct Clip {
  struct ParameterCurve {
    AnimationId parameter;
    Curve curve;
  };
  struct Cue {
    std::string name;
    float phase = 0;
  };

  float seconds = 1;
  bool loops = false;
  std::vector<FigurePose> frames;  ///< The first at phase 0, the last at phase 1.
  std::vector<RootMotion> path;    ///< From the start to each frame; empty for a clip that stays in place.
  std::vector<ParameterCurve> curves;
  std::vector<Cue> events;

  void AddPoseTo(PoseMixer& mixer, float phase, float weight, bool mirrored) const;
  /// `to` may be beyond 1, in a later round of a loop.
  RootMotion MotionBetween(float from, float to) const;

 private:
  RootMotion PathAt(float phase) const;
};

}  // namespace engine
