/*
 * Animates a model purely through the matrix it is drawn with, worked out from the clock at each
 * call. The phase, set on enabling, is the only state.
 */
#include "content/idle_bob.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

constexpr double kBeat = 3.6;  ///< Radians a second.
constexpr float kHop = 0.12f;
constexpr float kSquash = 0.045f;
constexpr float kSwayDegrees = 4;

}  // namespace

void IdleBob::OnEnable() {
  const engine::Vec3 place = Object().Position();
  phase_ = 1.7f * place.x + 2.3f * place.z + static_cast<float>(engine::Time().frame % 97);
}

engine::Mat4 IdleBob::DrawMatrix() const {
  const double angle = engine::Time().now * kBeat + phase_;
  // Below zero the model squashes on the ground instead of sinking: at -1 its height is 0.955 and
  // its width about 1.047.
  const auto rise = static_cast<float>(std::sin(angle));
  // At half the rate, so one sway from side to side spans two hops.
  const auto sway = static_cast<float>(std::sin(angle / 2));
  const float stretch = 1 + kSquash * rise;

  engine::Mat4 matrix = glm::translate(Object().Matrix(), engine::kUp * (kHop * std::max(rise, 0.0f)));
  matrix *= glm::mat4_cast(engine::RotationAbout(engine::kForward, kSwayDegrees * sway));
  return glm::scale(matrix, {1 / stretch, stretch, 1 / stretch});
}

}  // namespace content
