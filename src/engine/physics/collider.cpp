/*
 * Keeps a collider registered with the `ColliderSet` while it is switched on, and passes on moves
 * and resizes as marks that the set works off later.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// Units a second. Whatever seems to go faster was teleported.
constexpr float kFastestTravel = 120;

}  // namespace

void Collider::SetCentre(Vec3 centre) {
  if (std::exchange(centre_, centre) != centre) OnResized();
}

Bounds Collider::WorldBounds() const {
  const Shape shape = WorldShape();
  return Bounds::Around(shape.centre, 2.0f * shape.Reach());
}

RigidBody* Collider::Body() const { return static_cast<RigidBody*>(body_.Get()); }

void Collider::OnEnable() {
  // Comes before `Add`, which asks for the body to tell whether triggers notice this collider.
  body_ = Object().GetInParent<RigidBody>();
  Physics().Colliders().Add(*this);
}

void Collider::OnDisable() { Physics().Colliders().Remove(*this); }

void Collider::OnMoved() {
  if (Live()) Physics().Colliders().MarkStale(*this);
}

void Collider::OnResized() {
  if (Live()) Physics().Colliders().MarkResized(*this);
}

Vec3 Collider::TakeTravel(Vec3 displacement, float seconds) {
  // In 0.02 seconds up to 2.4 units count as travel; a longer way counts as none.
  return glm::length(displacement) <= kFastestTravel * seconds ? displacement : kZero;
}

}  // namespace engine
