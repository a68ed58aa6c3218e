/*
 * Finds the mover and capsule that derived abilities act through, and probes for headroom with a
 * sphere cast upwards.
 */
#include "character/abilities/moving_ability.h"

#include "engine/physics/physics.h"

namespace character {

void MovingAbility::OnCreate() {
  _mover = Object().Get<IMover>();
  _capsule = Object().Get<ICapsule>();
}

bool MovingAbility::HasCeiling(float radius, float reach, float clearance, engine::LayerMask obstacles) const {
  const engine::Vec3 feet = Object().Position();
  const auto ceiling = engine::Physics().Cast(engine::Shape::Sphere(feet, radius), engine::kUp, reach,
                                              {obstacles, engine::Triggers::Ignore});
  // With a clearance of 0.5, a hit 0.3 above the feet does not count, nor does a cast that meets
  // nothing.
  return ceiling && ceiling->point.y - feet.y > clearance;
}

}  // namespace character
