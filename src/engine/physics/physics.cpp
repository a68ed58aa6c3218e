/*
 * Answers casts and overlap tests in two stages, and drives bodies and triggers. `Near` first
 * collects candidates from the trees and drops those on other layers; the exact test against each
 * stored shape follows. The results of `Near` live in one shared buffer, so a loop over them must
 * not ask another question.
 */
#include "engine/physics/physics.h"

#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/proximity.h"
#include "engine/physics/trigger_contacts.h"

namespace engine {

PhysicsWorld::PhysicsWorld()
    : colliders_(std::make_unique<ColliderSet>()),
      triggerContacts_(std::make_unique<TriggerContacts>()),
      dynamics_(std::make_unique<Dynamics>()) {}

// Defined here, where the types held by the unique pointers are complete.
PhysicsWorld::~PhysicsWorld() = default;

std::span<Collider* const> PhysicsWorld::Near(const Shape& shape, Vec3 motion, Filter filter) {
  near_.clear();
  colliders_->Gather(ColliderRole::Solid, shape, motion, near_);
  if (filter.triggers == Triggers::Include) colliders_->Gather(ColliderRole::Trigger, shape, motion, near_);
  std::erase_if(near_, [&](const Collider* collider) { return !filter.layers.Contains(collider->Object().layer); });
  return near_;
}

std::optional<Hit> PhysicsWorld::Cast(const Shape& shape, Vec3 direction, float distance, Filter filter) {
  // A unit direction makes the contact distances world units, whatever length the caller gave.
  direction = Normalized(direction);
  if (direction == kZero) return std::nullopt;

  std::optional<Hit> nearest;
  for (Collider* collider : Near(shape, direction * distance, filter)) {
    // Each hit shortens the sweep for the rest, so a later contact is no farther than the nearest
    // so far.
    const auto contact =
        Sweep(shape, direction, nearest ? nearest->distance : distance, ColliderSet::ShapeOf(*collider));
    if (contact && contact->distance > 0) nearest = Hit{contact->point, contact->normal, contact->distance, collider};
  }
  return nearest;
}

std::vector<Hit> PhysicsWorld::CastAll(const Shape& shape, Vec3 direction, float distance, Filter filter) {
  std::vector<Hit> hits;
  CastAll(shape, direction, distance, filter, hits);
  return hits;
}

void PhysicsWorld::CastAll(const Shape& shape, Vec3 direction, float distance, Filter filter, std::vector<Hit>& hits) {
  // Emptied before the direction is checked, so a zero direction leaves no old hits.
  hits.clear();
  direction = Normalized(direction);
  if (direction == kZero) return;

  for (Collider* collider : Near(shape, direction * distance, filter)) {
    // Sweeps the full distance for each candidate, as farther hits count too.
    const auto contact = Sweep(shape, direction, distance, ColliderSet::ShapeOf(*collider));
    if (contact) hits.push_back({contact->point, contact->normal, contact->distance, collider});
  }
  std::ranges::sort(hits, {}, &Hit::distance);
}

Collider* PhysicsWorld::FirstOverlap(const Shape& shape, Filter filter) {
  for (Collider* collider : Near(shape, kZero, filter)) {
    // The first in the order of the candidates, not the nearest.
    if (Overlap(shape, ColliderSet::ShapeOf(*collider))) return collider;
  }
  return nullptr;
}

std::vector<Collider*> PhysicsWorld::AllOverlaps(const Shape& shape, Filter filter) {
  std::vector<Collider*> overlaps;
  for (Collider* collider : Near(shape, kZero, filter)) {
    if (Overlap(shape, ColliderSet::ShapeOf(*collider))) overlaps.push_back(collider);
  }
  return overlaps;
}

void PhysicsWorld::StepBodies() { dynamics_->Step(*colliders_, contacts, gravity); }

void PhysicsWorld::UpdateTriggers() {
  // Bodies are shown first, so that the triggers see the objects where this frame shows them. With
  // half a step still unstepped the fraction is 0.5.
  dynamics_->ShowBodies(Time().unstepped / kPhysicsStep);
  triggerContacts_->Update(*colliders_, contacts, Time().delta);
}

PhysicsWorld& Physics() { return Shared<PhysicsWorld>(); }

}  // namespace engine
