#pragma once

#include "engine/core/math.h"

namespace character {

/// What a character intends in this frame. Its input source writes it and its abilities read it; nobody clears it.
struct CharacterActions {
  engine::Vec2 move{0};  ///< x is right and y is forward: of the camera for the player, of the world for a bot.

  // A request shows for one step of the scheduler; a held input for as long as it is held.
  bool jump = false;        ///< Request.
  bool walk = false;        ///< Held.
  bool roll = false;        ///< Request.
  bool crouch = false;      ///< Held.
  bool drop = false;        ///< Request.
  bool crawl = false;       ///< Request.
  bool interact = false;    ///< Request.
  bool lookAround = false;  ///< Held.
  bool zoom = false;        ///< Held.
  bool attack = false;      ///< Request.
  bool hit = false;         ///< Set once the character has been hit.
  bool IsCarry = false;     ///< Held.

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
