/*
 * On each physics step with move input, looks for a low obstacle ahead and moves the body part of
 * the way onto it.
 */
#include "game/player/step_rigid.h"

#include "engine/core/time.h"

namespace game {
namespace {

constexpr float kStandingInput = 0.1f;
constexpr float kSideProbe = 0.3f;

}  // namespace

void StepRigid::OnPhysicsStep() {
  if (glm::length(ability->characterActions.move) < kStandingInput) return;
  // Straight ahead comes first, then right and left of it. The first hit returns, so the body is
  // moved at most once a step.
  for (const float side : {0.0f, kSideProbe, -kSideProbe}) {
    const engine::Vec3 direction = engine::Normalized(Object().Forward() + Object().Right() * side);
    if (!HasStepTowards(direction)) continue;
    const engine::Vec3 from = rb->Position();
    const engine::Vec3 onTop = from + engine::kUp * stepHeight + direction * (stepDistance / 2);
    return rb->MovePosition(engine::Lerp(from, onTop, engine::kPhysicsStep * stepSmooth));
  }
}

bool StepRigid::HasStepTowards(engine::Vec3 direction) const {
  const auto probe = [&](const engine::SceneObject& origin) {
    return engine::Physics().Cast(engine::Shape::Point(origin.Position()), direction, stepDistance, {stepLayerMask});
  };
  const auto riser = probe(*lowerOrigin);
  // The upper probe must miss, because an obstacle that blocks both heights is a wall and not a
  // step.
  return riser && riser->point.y - Object().Position().y <= stepHeight && !probe(*upperOrigin);
}

}  // namespace game
