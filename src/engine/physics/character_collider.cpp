/*
 * Turns a requested motion into a walk: `Move` collects the solids nearby, lets a `CharacterSweep`
 * find the way among them and applies its offset to the object. The footing that comes back goes
 * into the next move. The way travelled adds up until `TakeTravel` hands it over, unless a
 * teleport voids it.
 */
#include "engine/physics/character_collider.h"

#include "engine/core/time.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"

namespace engine {

void CharacterCollider::Move(Vec3 motion) {
  if (!Live()) return;
  NoticeTeleport();

  const Shape capsule = WorldShape();
  GatherObstacles(capsule, motion);
  CharacterSweep sweep(capsule, limits, obstacles_);
  sweep.PushOut();
  const Vec3 pushedOut = sweep.Offset();
  footing_ = sweep.Move(motion, footing_);

  // Being pushed out of a solid is left out of the velocity but counts as travel. With a zero
  // delta the old velocity stays.
  if (Time().delta > 0) velocity_ = (sweep.Offset() - pushedOut) / Time().delta;
  travel_ += sweep.Offset();
  Object().SetPosition(Object().Position() + sweep.Offset());
  // Read back from the object, because `NoticeTeleport` compares for exact equality.
  lastMoveEnd_ = Object().Position();
}

void CharacterCollider::GatherObstacles(const Shape& capsule, Vec3 motion) {
  // A slide, a slope or a step can take the capsule off the straight way in any direction.
  Shape surroundings = capsule;
  surroundings.radius += 1.5f * glm::length(motion) + limits.stepOffset + limits.skinWidth;

  PhysicsWorld& physics = Physics();
  obstacles_.clear();
  for (const Collider* other :
       physics.Near(surroundings, kZero, {physics.contacts.MetBy(Object().layer), Triggers::Ignore})) {
    if (!other->Object().IsUnder(Object())) obstacles_.push_back(&ColliderSet::ShapeOf(*other));
  }
}

void CharacterCollider::OnDisable() {
  CapsuleCollider::OnDisable();
  // Without a footing, the first move after switching on again climbs no steps.
  footing_.reset();
  velocity_ = kZero;
  travel_ = kZero;
}

Vec3 CharacterCollider::TakeTravel(Vec3 /*displacement*/, float /*seconds*/) {
  NoticeTeleport();
  return std::exchange(travel_, kZero);
}

void CharacterCollider::NoticeTeleport() {
  if (Object().Position() != lastMoveEnd_) travel_ = kZero;
}

}  // namespace engine
