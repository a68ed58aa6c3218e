#pragma once

#include "character/ability_scheduler.h"
#include "character/components/health.h"
#include "character/movers/mover_interfaces.h"

namespace character {

/// What the two player controllers share. A controller keeps the input messages sent to its object, copies them into
/// the scheduler's record before each step, and turns the camera's target by the look input.
class PlayerController : public engine::Component {
 public:
  bool hideCursor = true;
  engine::Ref<engine::SceneObject> CameraFollowTarget;
  float TopClamp = 70;  ///< Degrees of pitch; positive looks down.
  float BottomClamp = -30;
  float CameraAngleOverride = 0;  ///< Added to the clamped pitch.
  engine::Vec2 CameraTurnSpeed{300, 200};
  /// Degrees a second, for a held look input of 1. A swipe's look of 1 turns a sixtieth of it, at any frame rate.
  engine::Vec2 CameraTurnSpeedMobile{300, 200};
  bool LockCameraPosition = false;
  float CurrentRecoil = 0;  ///< Dies away by itself.

  // The last payload of each message.
  engine::Vec2 Move{0};
  engine::Vec2 Look{0};
  bool Jump = false;
  bool Walk = false;
  bool Roll = false;
  bool Crouch = false;
  bool Interact = false;
  bool Crawl = false;
  bool Zoom = false;

  /// Clears the requests, so that each is seen by one step of the scheduler. Held inputs stay.
  virtual void ResetActions();
  /// Reads the move and look inputs straight from the engine's axes.
  virtual void LegacyInput() = 0;

  /// Takes off one whole turn beyond 360 degrees either way, then clamps.
  static float ClampAngle(float angle, float min, float max);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMessage(const engine::Message& message) override;
  engine::FrameOrder Order() const override { return engine::FrameOrder::Input; }
  void OnFrame() override;
  void OnAfterFrame() override;

  /// The field that a button's message sets, or null.
  virtual bool* ButtonField(std::string_view message);
  virtual void CopyActions(CharacterActions& actions) const;

  engine::Ref<AbilityScheduler> _scheduler;
  bool _lookIsMotion = false;  ///< `Look` is a distance for this frame, not a rate.

 private:
  /// Leaves the body to the death animation, for good.
  void Die();
  /// `Look` as a held input, of which `CameraTurnSpeedMobile` gives the turn a second.
  engine::Vec2 LookRate() const;

  engine::Ref<Health> _health;
  engine::Ref<IMover> _mover;
  engine::Ref<ICapsule> _capsule;
  float _cameraTargetYaw = 0;
  float _cameraTargetPitch = 0;
  float recoilReturnVel = 0;
};

}  // namespace character
