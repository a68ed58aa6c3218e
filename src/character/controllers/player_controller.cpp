/*
 * Keeps the latest inputs that messages brought, hands them to the scheduler and turns the
 * camera's target. OnMessage only stores values; OnFrame copies them into the scheduler's record,
 * and OnAfterFrame applies the look input to yaw and pitch. The one-off requests are cleared when
 * the scheduler raises its event, not at the end of a frame. OnCreate must find the scheduler
 * before OnEnable subscribes to it.
 */
#include "character/controllers/player_controller.h"

#include "character/controllers/input_messages.h"
#include "engine/core/damping.h"
#include "engine/core/time.h"

namespace character {
namespace {

constexpr float _threshold = 0.01f;  ///< The squared length below which a look input turns nothing.
constexpr float kRecoilReturnTime = 0.2f;
constexpr float kWholeTurn = 360;
/// A swipe turns the camera as far as its look input held for one frame at 60 frames a second.
constexpr float kSwipeSeconds = 1.0f / 60;

engine::Vec2 VectorOf(const engine::Message& message) {
  if (const auto* value = std::get_if<engine::InputValue>(&message.argument)) return value->vector;
  if (const auto* motion = std::get_if<engine::Motion>(&message.argument)) return motion->vector;
  return message.As<engine::Vec2>();
}

bool IsPressed(const engine::Message& message) {
  const auto* value = std::get_if<engine::InputValue>(&message.argument);
  return value ? value->pressed : message.As<bool>();
}

}  // namespace

void PlayerController::OnCreate() {
  _scheduler = Object().Get<AbilityScheduler>();
  _health = Object().Get<Health>();
  _mover = Object().Get<IMover>();
  _capsule = Object().Get<ICapsule>();
  // Takes over the target's heading, or the first OnAfterFrame would swing the camera to yaw 0.
  if (CameraFollowTarget) _cameraTargetYaw = HeadingOf(CameraFollowTarget->Rotation());
}

void PlayerController::OnEnable() {
  _scheduler->OnUpdatedAbilities.Add(this, &PlayerController::ResetActions);
  if (_health) _health->OnDead.Add(this, &PlayerController::Die);
}

void PlayerController::OnDisable() {
  _scheduler->OnUpdatedAbilities.RemoveAll(this);
  if (_health) _health->OnDead.RemoveAll(this);
}

void PlayerController::OnMessage(const engine::Message& message) {
  if (message.name == messages::kMove) {
    Move = VectorOf(message);
  } else if (message.name == messages::kLook) {
    Look = VectorOf(message);
    // Set anew with each look message, as held inputs and swipes share the one field.
    _lookIsMotion = std::holds_alternative<engine::Motion>(message.argument);
  } else if (bool* field = ButtonField(message.name)) {
    *field = IsPressed(message);
  }
}

bool* PlayerController::ButtonField(std::string_view message) {
  if (message == messages::kJump) return &Jump;
  if (message == messages::kWalk) return &Walk;
  if (message == messages::kRoll) return &Roll;
  if (message == messages::kCrouch) return &Crouch;
  if (message == messages::kCrawl) return &Crawl;
  if (message == messages::kZoom) return &Zoom;
  if (message == messages::kInteract) return &Interact;
  // OnMessage ignores a name without a field, such as `kDrop`.
  return nullptr;
}

void PlayerController::OnFrame() {
  CopyActions(_scheduler->characterActions);
  if (CurrentRecoil > 0) {
    CurrentRecoil = engine::SmoothDamp(CurrentRecoil, 0.0f, recoilReturnVel, kRecoilReturnTime, engine::Time().delta);
  }
}

void PlayerController::CopyActions(CharacterActions& actions) const {
  actions.move = Move;
  actions.jump = Jump;
  actions.walk = Walk;
  actions.roll = Roll;
  actions.crouch = Crouch;
  actions.crawl = Crawl;
  actions.interact = Interact;
  actions.zoom = Zoom;
}

void PlayerController::ResetActions() { Jump = Roll = Interact = Crawl = false; }

void PlayerController::OnAfterFrame() {
  const engine::Vec2 rate = LookRate();
  // Compares squares, 0.01 being a length of 0.1: a held input of (0.06, 0.06) gives 0.0072 and
  // turns nothing.
  if (glm::dot(rate, rate) >= _threshold && !LockCameraPosition) {
    const engine::Vec2 turn = rate * CameraTurnSpeedMobile * engine::Time().delta;
    _cameraTargetYaw += turn.x;
    _cameraTargetPitch += turn.y;
  }
  // Infinite limits leave only the whole turn to take off: 365 becomes 5, which is the same
  // heading.
  _cameraTargetYaw = ClampAngle(_cameraTargetYaw, -engine::kInfinity, engine::kInfinity);
  _cameraTargetPitch = ClampAngle(_cameraTargetPitch, BottomClamp, TopClamp);
  if (!CameraFollowTarget) return;
  // Written in each frame, locked or not, so a change of `CameraAngleOverride` shows without any
  // look input. It is added after the clamp: a pitch of 70 with an override of 10 gives 80.
  CameraFollowTarget->SetRotation(
      engine::EulerRotation({_cameraTargetPitch + CameraAngleOverride, _cameraTargetYaw, 0}));
}

// A swipe's distance stands for the rate that would turn as far in one frame at 60 frames a second. Its turn is then
// its length, and its dead zone a speed, whatever the frame rate. While game time stands still, nothing turns.
engine::Vec2 PlayerController::LookRate() const {
  const float frame = engine::Time().delta;
  if (frame <= 0) return engine::Vec2(0);
  // At 30 frames a second a swipe of 1 becomes a rate of 0.5, which at 300 degrees a second turns
  // 5 degrees in 1/30 s, just as a rate of 1 does in 1/60 s.
  return _lookIsMotion ? Look * (kSwipeSeconds / frame) : Look;
}

float PlayerController::ClampAngle(float angle, float min, float max) {
  if (angle < -kWholeTurn) angle += kWholeTurn;
  if (angle > kWholeTurn) angle -= kWholeTurn;
  return std::clamp(angle, min, max);
}

void PlayerController::Die() {
  _scheduler->StopScheduler();
  // Gravity goes together with collision, as a falling body that collides with nothing would sink
  // through the ground.
  _mover->DisableGravity();
  _mover->StopMovement();
  _capsule->DisableCollision();
  _mover->ApplyRootMotion(engine::kOne);
}

}  // namespace character
