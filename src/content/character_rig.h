#pragma once

#include "character/controllers/player_controller.h"
#include "character/movers/mover.h"
#include "character/movers/rigidbody_mover.h"
#include "content/layers.h"
#include "engine/camera/third_person_follow.h"

// The pieces of a character. Each works on the root of a prefab that is being built; the root also needs an animator
// and a body to show (content/figure.h).
namespace content {

inline constexpr float kCharacterHeight = 1.8f;
inline constexpr float kCharacterRadius = 0.3f;
/// What a character stands on, and what is over its head.
inline constexpr engine::LayerMask kGroundLayers{layers::kSolid, layers::kLedge, layers::kHurdle};

/// Which ability takes over from which. The air outranks every stance: whoever leaves the ground flies, whatever stance
/// it was in, and no stance begins in mid-air.
namespace priority {
inline constexpr int kLocomotion = 0;
inline constexpr int kStrafe = 10;
inline constexpr int kCrouch = 30;
inline constexpr int kRoll = 40;
inline constexpr int kCrawl = 50;
inline constexpr int kAir = 55;
inline constexpr int kTraversal = 60;  ///< Shared by all climbs and the like, so that none cuts another short.
inline constexpr int kLookAround = 90;
inline constexpr int kHit = 100;
}  // namespace priority

template <class Ability>
Ability& AddAbility(engine::SceneObject& root, int abilityPriority) {
  Ability& ability = root.Add<Ability>();
  ability.abilityPriority = abilityPriority;
  return ability;
}

/// What the player and the bots all have: the character layer, a collider, the mover and the scheduler.
character::Mover& AddCharacterBody(engine::SceneObject& root);
/// The same with a rigid body in place of the character collider.
character::RigidbodyMover& AddRigidCharacterBody(engine::SceneObject& root);

/// The player's run and jump, with the sound of its steps.
void AddRunAndJump(engine::SceneObject& root);
/// Crouching, crawling, rolling and strafing.
void AddStances(engine::SceneObject& root);

/// Gives the controller's character a camera target, and a virtual camera that follows it. At first it looks the way
/// the character faces.
engine::ThirdPersonFollow& AddFollowCamera(character::PlayerController& controller);

}  // namespace content
