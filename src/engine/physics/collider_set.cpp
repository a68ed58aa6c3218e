/*
 * Keeps the lists and the two trees of live colliders and defers the upkeep of the trees. Adding,
 * moving or resizing queues a collider; `Refresh` then computes its shape and places its leaf, and
 * `Gather` runs it first so that answers are current. A counter of trigger checks tells a collider
 * that was just switched on from one that has moved.
 */
#include "engine/physics/collider_set.h"

namespace engine {

void ColliderSet::Add(Collider& collider) {
  Collider::Record& record = collider.record_;
  if (collider.IsTrigger() || record.serial == 0) record.serial = ++lastSerial_;
  record.firstCheck = triggerChecks_;
  if (!collider.IsTrigger()) {
    solids_.push_back(&collider);
    if (collider.IsCharacter() || collider.Body()) visitors_.push_back(&collider);
  }
  MarkResized(collider);
}

void ColliderSet::Remove(Collider& collider) {
  Collider::Record& record = collider.record_;
  if (record.leaf) TreeOf(collider).Remove(std::exchange(record.leaf, nullptr));
  if (std::exchange(record.moving, false)) std::erase(movingTriggers_, &collider);
  record.travel = kZero;
  if (!collider.IsTrigger()) {
    std::erase(solids_, &collider);
    std::erase(visitors_, &collider);
  }
  NoteChange(collider);
}

void ColliderSet::MarkStale(Collider& collider) {
  // The flag keeps a collider from being queued twice, however often it moves.
  if (!std::exchange(collider.record_.stale, true)) stale_.emplace_back(collider);
}

void ColliderSet::MarkResized(Collider& collider) {
  MarkStale(collider);
  NoteChange(collider);
}

void ColliderSet::NoteChange(const Collider& collider) {
  // `Dynamics` builds its simulation anew when this number changes, so plain moves must not count.
  if (!collider.IsTrigger() && !collider.IsCharacter()) ++solidsVersion_;
}

void ColliderSet::Refresh() {
  for (const Ref<Collider>& collider : stale_) {
    if (!collider) continue;
    // Cleared even when the collider is off, or it could not be queued again after switching on.
    collider->record_.stale = false;
    if (collider->Live()) Place(*collider);
  }
  stale_.clear();
}

void ColliderSet::Place(Collider& collider) {
  Collider::Record& record = collider.record_;
  record.shape = collider.WorldShape();
  if (record.leaf) {
    TreeOf(collider).Update(record.leaf, record.shape);
  } else {
    record.leaf = TreeOf(collider).Insert(collider, record.shape);
  }

  // Putting something in its place just after switching it on is not a move.
  if (record.firstCheck == triggerChecks_) {
    record.checkedCentre = record.shape.centre;
  } else if (collider.IsTrigger() && !std::exchange(record.moving, true)) {
    movingTriggers_.push_back(&collider);
  }
}

void ColliderSet::Gather(ColliderRole role, const Shape& shape, Vec3 motion, std::vector<Collider*>& found) {
  Refresh();
  (role == ColliderRole::Trigger ? triggerTree_ : solidTree_).Gather(shape, motion, found);
}

void ColliderSet::EndTriggerCheck() {
  // The flag and the list go together: `Place` lists a trigger only while its flag is off.
  for (Collider* trigger : movingTriggers_) {
    trigger->record_.moving = false;
    trigger->record_.travel = kZero;
  }
  movingTriggers_.clear();
  ++triggerChecks_;
}

}  // namespace engine
