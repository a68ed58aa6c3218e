#pragma once

#include "engine/core/math.h"

namespace character {

/// What a character intends in this frame. Its input source writes it and its abilities read it; nobody clears it.
struct CharacterActions {
  engine::Vec2 move{0};  ///< x is right and y is forward: of the camera for the player, of the world for a bot.

  // Requests, which show for one step of the scheduler.
  bool jump = false;
  bool roll = false;
  bool drop = false;
  bool crawl = false;
  bool interact = false;
  bool attack = false;

  // Held.
  bool walk = false;
  bool crouch = false;
  bool lookAround = false;
  bool zoom = false;
  bool hit = false;
  bool IsCarry = false;

  // Reserved for a combat layer.
  bool fire = false;
  bool reload = false;
  bool toggle = false;
  float switchWeapon = 0;
};

/// Whether a stick is anywhere but at its very centre.
inline bool IsSteering(engine::Vec2 input) { return glm::dot(input, input) >= 1e-10f; }

/// The heading that a stick asks for: 0 degrees is forward, 90 is right.
inline float HeadingOf(engine::Vec2 input) { return engine::YawOf({input.x, 0, input.y}); }

/// Degrees about the vertical.
inline float HeadingOf(engine::Quat rotation) { return engine::YawOf(rotation * engine::kForward); }

}  // namespace character
