#pragma once

#include "character/character_actions.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace character {

/// The main camera, which the player's input is relative to. It is looked for on first use, and again only once it is
/// gone or switched off, so it may be made after the character.
class View {
 public:
  /// None in a scene without a camera.
  engine::Quat Rotation() const {
    if (!camera_ || !camera_->Live()) camera_ = engine::Camera::Main();
    return camera_ ? camera_->Object().Rotation() : engine::kNoRotation;
  }

  float Yaw() const { return HeadingOf(Rotation()); }

  /// The way in the world that a stick points; not normalised.
  engine::Vec3 ToWorld(engine::Vec2 input) const {
    const engine::Quat rotation = Rotation();
    return rotation * engine::kRight * input.x + engine::Flat(rotation * engine::kForward) * input.y;
  }

 private:
  mutable engine::Ref<engine::Camera> camera_;
};

}  // namespace character
