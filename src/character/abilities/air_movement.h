#pragma once

#include <string>

#include "character/abilities/moving_ability.h"
#include "engine/audio/sound_clip.h"

namespace character {

/// Jumping, falling and steering in the air, as the player and the bots share it.
class AirMovement : public MovingAbility {
 public:
  std::string animJumpState = "Air.Jump";
  std::string animFallState = "Air.Falling";
  std::string animHardLandState = "Air.Hard Land";
  float jumpHeight = 1.2f;
  float speedOnAir = 6;
  float airControl = 0.5f;  ///< Seconds in which the flight follows the stick.
  engine::Event<> OnLanded;
  /// What must leave room for a character that a stance holds low to stand up and jump. With none, it always may.
  engine::LayerMask obstaclesMask;

  // Kept for hard landings, which no fall leads to at present.
  float heightForHardLand = 3;
  float heightForKillOnLand = 7;
  engine::SoundClip jumpEffort;
  engine::SoundClip hardLandClip;

  bool ReadyToRun() override { return !_mover->IsGrounded() || (_action->jump && HasRoomToStand()); }
  void UpdateAbility() override;

 protected:
  void OnCreate() override;
  void OnStartAbility() override;
  void OnStopAbility() override;

  /// Asked once in every update.
  virtual float SpeedBonus() = 0;
  virtual float JumpBonus() const { return 0; }
  /// The rotation that the move input is relative to.
  virtual engine::Quat InputFrame() const = 0;

  /// One of these follows the start: the character has jumped, or has lost the ground without.
  virtual void OnJumped() {}
  virtual void OnFell() {}
  /// After each frame's move.
  virtual void OnSteered() {}

  /// Turns the character for one frame towards where it flies, while the stick is pushed.
  void TurnIntoFlight();

  engine::Vec2 _startInput{0};  ///< The input that the flight follows; it trails the stick.
  bool _hardLanding = false;

 private:
  void Jump();
  void Fall();
  void LandHard();
  /// Whether the capsule, wherever a stance has lowered it, could grow back to its full height.
  bool HasRoomToStand() const;

  float _standingHeight = 0;
  float _startSpeed = 0;
  engine::Vec2 _inputVel{0};
  float _angleVel = 0;
  float _targetRotation = 0;
};

}  // namespace character
