#pragma once

#include "character/character_actions.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace character {

/// The rotation of the main camera, which the player's input is relative to; none in a scene without a camera.
inline engine::Quat ViewRotation() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? camera->Object().Rotation() : engine::kNoRotation;
}

inline float ViewYaw() { return HeadingOf(ViewRotation()); }

}  // namespace character
