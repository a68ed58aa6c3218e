#pragma once

#include "engine/core/math.h"

namespace engine {
class Collider;
}

namespace character {

/// The only way to change a character's position and velocity. Gravity, root motion and collision are switches that
/// stay as the last caller left them.
class IMover {
 public:
  virtual ~IMover() = default;

  /// Steers by a stick, relative to the main camera. Call it in every frame. An input longer than 1 counts as 1.
  virtual void Move(engine::Vec2 moveInput, float targetSpeed, bool rotateCharacter = true) = 0;
  virtual void Move(engine::Vec2 moveInput, float targetSpeed, engine::Quat cameraRotation,
                    bool rotateCharacter = true) = 0;
  /// Sets the velocity, but leaves its vertical part to gravity while that is on.
  virtual void Move(engine::Vec3 velocity) = 0;
  virtual void StopMovement() = 0;
  virtual void SetVelocity(engine::Vec3 velocity) = 0;
  virtual engine::Vec3 GetVelocity() const = 0;

  /// Negative, in units per second squared.
  virtual float GetGravity() const = 0;
  virtual void EnableGravity() = 0;
  virtual void DisableGravity() = 0;

  /// Teleports.
  virtual void SetPosition(engine::Vec3 newPosition) = 0;
  /// The upright rotation that faces along `direction`.
  virtual engine::Quat GetRotationFromDirection(engine::Vec3 direction) const = 0;

  virtual bool IsGrounded() const = 0;
  /// Null in the air.
  virtual engine::Collider* GetGroundCollider() const = 0;

  /// Lets the animation move the character, scaled along each of the world's axes.
  virtual void ApplyRootMotion(engine::Vec3 multiplier, bool applyRotation = false) = 0;
  virtual void StopRootMotion() = 0;

  /// A stick's input along the camera's right and its flattened forward; not normalised.
  virtual engine::Vec3 GetRelativeInput(engine::Vec2 input) const = 0;
};

/// A character's collision capsule, which stands on its feet.
class ICapsule {
 public:
  virtual ~ICapsule() = default;

  /// The radius is limited to half the height.
  virtual void SetCapsuleSize(float newHeight, float newRadius) = 0;
  virtual void ResetCapsuleSize() = 0;
  virtual float GetCapsuleHeight() const = 0;
  virtual float GetCapsuleRadius() const = 0;
  virtual void EnableCollision() = 0;
  virtual void DisableCollision() = 0;
};

}  // namespace character
