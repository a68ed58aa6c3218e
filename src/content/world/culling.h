#pragma once

#include "art/performance/distance_culling.h"

namespace content {

/// Switches a sign off, with all that it does each frame, once it has faded out. `keeper` must stay active.
inline void CullSign(engine::SceneObject& keeper, engine::SceneObject& sign, float seenFrom) {
  constexpr float kInterval = 0.5f;
  constexpr float kRunBetweenChecks = 30;
  auto& culling = keeper.Add<art::ObjDistanceCulling>();
  culling.target = sign;
  culling.checkInterval = kInterval;
  culling.cullDistance = seenFrom + kRunBetweenChecks;
}

}  // namespace content
