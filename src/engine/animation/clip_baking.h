#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/clip_keys.h"

namespace engine {

/// Works out every frame ahead, so that playing needs no curves, angles or inverse kinematics.
Clip BakeClip(const ClipKeys& keys, const Avatar& avatar);

}  // namespace engine
