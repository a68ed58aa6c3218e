/*
 * Assembles a character on a prefab's root from a collider, a mover, a scheduler, abilities and a
 * camera. One of the two body functions comes first, and then the abilities and the camera are
 * added to the same object. Both bodies share AddMoverAndScheduler, so layers, ground mask and
 * turning time stay alike for either kind of mover.
 */
#include "content/character_rig.h"

#include "character/abilities/air_control_ability.h"
#include "character/abilities/crawl.h"
#include "character/abilities/crouch.h"
#include "character/abilities/locomotion.h"
#include "character/abilities/roll.h"
#include "character/abilities/strafe.h"
#include "character/camera/camera_target_follow.h"
#include "character/components/character_sounds.h"
#include "content/audio.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kTurnSeconds = 0.08f;
constexpr float kAirControlSeconds = 0.2f;

constexpr float kCameraDistance = 6;
constexpr float kRestingPitch = 18;
constexpr float kHighestPitch = 55;  ///< On top of the resting pitch.
constexpr engine::Vec2 kCameraTurnSpeed{170, 110};

/// Characters pass through each other, and a ragdoll through them and itself.
void SeparateCharacters() {
  engine::ContactTable& contacts = engine::Physics().contacts;
  contacts.Separate(layers::kCharacter, {layers::kCharacter, layers::kRagdoll});
  // A ragdoll also loses contact with zones; nothing here takes that from a character.
  contacts.Separate(layers::kRagdoll, {layers::kRagdoll, layers::kZone});
}

template <class Mover>
Mover& AddMoverAndScheduler(SceneObject& root) {
  SeparateCharacters();
  root.layer = layers::kCharacter;
  // The collider, and the rigid body if there is one, must already be on the root: RigidbodyMover
  // fetches both from its object when it is created.
  Mover& mover = root.Add<Mover>();
  mover.GroundLayers = kGroundLayers;
  mover.RotationSmoothTime = kTurnSeconds;
  root.Add<character::AbilityScheduler>();
  return mover;
}

}  // namespace

character::Mover& AddCharacterBody(SceneObject& root) {
  root.Add<engine::CharacterCollider>(kCharacterHeight, kCharacterRadius);
  return AddMoverAndScheduler<character::Mover>(root);
}

character::RigidbodyMover& AddRigidCharacterBody(SceneObject& root) {
  auto& body = root.Add<engine::RigidBody>();
  // Physics must not tip the body over; the mover alone turns it.
  body.freezeRotation = true;
  body.friction = 0;  // It would stick to the walls that it runs along.
  // The centre lies at 0.9, half of 1.8, so the capsule's lowest point is at the root's origin,
  // where the movers expect the feet.
  root.Add<engine::CapsuleCollider>(kCharacterHeight, kCharacterRadius, engine::kUp * (kCharacterHeight / 2));
  return AddMoverAndScheduler<character::RigidbodyMover>(root);
}

void AddRunAndJump(SceneObject& root) {
  AddAbility<character::Locomotion>(root, priority::kLocomotion);
  auto& air = AddAbility<character::AirControlAbility>(root, priority::kAir);
  air.airControl = kAirControlSeconds;
  air.obstaclesMask = kGroundLayers;  // A jump under a low roof would stand the character up into it.
  air.jumpEffort = sounds::kJumpEffort;
  air.hardLandClip = sounds::kHardLand;

  engine::SoundSource& steps = AddFootstepSource(root);
  root.Add<character::SimpleFootstep>().footstepAudioSource = steps;
  // A landing sounds through the same source as the steps, so it plays the footstep clip.
  air.OnLanded.Add(&steps, &engine::SoundSource::Play);
}

void AddStances(SceneObject& root) {
  // Crouch and crawl get the mask of what can be overhead, as the air ability does; roll and
  // strafe are given none.
  AddAbility<character::Crouch>(root, priority::kCrouch).obstaclesMask = kGroundLayers;
  AddAbility<character::Crawl>(root, priority::kCrawl).obstaclesMask = kGroundLayers;
  AddAbility<character::Roll>(root, priority::kRoll);
  AddAbility<character::Strafe>(root, priority::kStrafe);
}

engine::ThirdPersonFollow& AddFollowCamera(character::PlayerController& controller) {
  // The middle of the capsule's round foot is in free space in every stance.
  SceneObject& target = controller.Object().AddChild("Camera target", engine::kUp * kCharacterRadius);
  target.Add<character::CameraTargetFollow>().updateMode = character::CameraTargetFollow::UpdateMode::AfterFrame;
  controller.CameraFollowTarget = target;
  controller.CameraAngleOverride = kRestingPitch;
  // The clamp does not include the override: 55 on top of 18 lets the camera pitch up to 73.
  controller.TopClamp = kHighestPitch;
  controller.CameraTurnSpeedMobile = kCameraTurnSpeed;

  // The camera hangs below the target and also follows it, so both belong to the character's
  // object and go where it goes.
  auto& camera = target.AddChild("Follow camera").Add<engine::ThirdPersonFollow>();
  camera.target = target;
  camera.cameraDistance = kCameraDistance;
  // The camera treats as obstacles the same layers that a character can stand on, which leaves out
  // other characters.
  camera.obstacles = kGroundLayers;
  return camera;
}

}  // namespace content
