#include "character/movers/mover.h"

#include "character/character_actions.h"
#include "character/frame_share.h"
#include "engine/core/time.h"

namespace character {
namespace {

using engine::Vec3;

constexpr float kSlowestLaunch = 2;    ///< A slower rise from the ground is not a jump.
constexpr float kGroundPressure = -5;  ///< The vertical speed that keeps a character on the ground.
constexpr float kSpeedMemory = 0.5f;   ///< Seconds without steering after which the speed is forgotten.

constexpr float kSlopeProbeHeight = 1;
constexpr float kWalkableNormalY = 0.7f;
constexpr float kSteepNormalY = 0.5f;
constexpr float kSkinsPerSlide = 3;  ///< In each frame at 60 frames a second.

}  // namespace

void Mover::OnCreate() {
  _controller = Object().Get<engine::CharacterCollider>();
  UseCapsule(*_controller);
}

void Mover::Move(engine::Vec2 moveInput, float targetSpeed, engine::Quat cameraRotation, bool rotateCharacter) {
  const Vec3 overGround = Steer({.input = moveInput,
                                 .targetSpeed = targetSpeed,
                                 .frameYaw = _useCameraOrientation ? HeadingOf(cameraRotation) : 0,
                                 .turn = rotateCharacter,
                                 .actualVelocity = _controller->Velocity(),
                                 .proportional = true});
  _velocity = {overGround.x, _velocity.y, overGround.z};
  _timeoutToResetVars = kSpeedMemory;
}

void Mover::Move(Vec3 velocity) { _velocity = {velocity.x, UseGravity ? _velocity.y : velocity.y, velocity.z}; }

void Mover::SetPosition(Vec3 newPosition) {
  const bool collides = _controller->Enabled();
  _controller->SetEnabled(false);
  Object().SetPosition(newPosition);
  _controller->SetEnabled(collides);
}

void Mover::OnFrame() {
  const float deltaTime = engine::Time().delta;
  if (deltaTime == 0) return;
  ApplyGravity(deltaTime);
  TestGround();
  ForgetUnusedSpeed(deltaTime);
  if (!UsesRootMotion()) _controller->Move(Vec3(_velocity.x, _stepRise, _velocity.z) * deltaTime);
}

// Under constant gravity the mean of the speeds before and after the step is exact, so that a jump peaks at one
// height and a fall follows one arc at every frame rate. The ground holds up whoever presses on it, so gravity adds
// nothing then, and a fall off an edge starts at the ground's pressure whatever the frame rate.
void Mover::ApplyGravity(float deltaTime) {
  if (_controller->IsGrounded() && _velocity.y < kSlowestLaunch) {
    _velocity.y = _stepRise = kGroundPressure;
    return;
  }
  const float before = _velocity.y;
  if (UseGravity && _velocity.y < _terminalVelocity) _velocity.y += Gravity * deltaTime;
  _stepRise = (before + _velocity.y) / 2;
}

void Mover::TestGround() {
  Grounded = GroundAt(-GroundedOffset) != nullptr;
  if (_controller->Enabled() && (Grounded || _controller->IsGrounded())) SlideOffSteepGround();
}

void Mover::SlideOffSteepGround() {
  engine::PhysicsWorld& physics = engine::Physics();
  const auto probe = engine::Shape::Sphere(Object().Position() + engine::kUp * kSlopeProbeHeight, GetCapsuleRadius());
  const engine::Filter solids{physics.contacts.MetBy(Object().layer), engine::Triggers::Ignore};
  physics.CastAll(probe, engine::kDown, kSlopeProbeHeight - GroundedOffset, solids, groundHits_);
  std::erase_if(groundHits_, [](const engine::Hit& hit) { return hit.distance == 0; });

  const auto isWalkable = [](const engine::Hit& hit) { return hit.normal.y > kWalkableNormalY; };
  if (groundHits_.empty() || std::ranges::any_of(groundHits_, isWalkable)) return;
  const Vec3 face = groundHits_.front().normal;
  if (face.y >= kSteepNormalY) return;

  Grounded = false;
  // The edge of a block also looks steep from here, and the push would undo every jump that only just reaches it.
  const bool climbing = _velocity.y > 0 || glm::dot(engine::Flat(_velocity), face) < 0;
  if (climbing) return;
  const float frames = engine::Time().delta * kTunedFrameRate;
  const float push = _controller->limits.skinWidth * kSkinsPerSlide * frames;
  _controller->Move(engine::Normalized(Vec3(face.x, -1, face.z)) * push);
}

void Mover::ForgetUnusedSpeed(float deltaTime) {
  if (_timeoutToResetVars <= 0) ResetSpeed();
  _timeoutToResetVars = std::max(_timeoutToResetVars - deltaTime, 0.0f);
}

void Mover::FollowRootMotion(Vec3 travel) {
  if (!_controller->Enabled()) return _animator->ApplyRootTravel();
  if (UseGravity) travel.y = _stepRise * engine::Time().delta;
  _controller->Move(travel);
}

}  // namespace character
