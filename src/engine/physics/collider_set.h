#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider_tree.h"

namespace engine {

/// Every collider that is switched on. A move is only noted; the trees catch up at the next question.
class ColliderSet {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkStale(Collider& collider);
  void MarkResized(Collider& collider);
  void Refresh();

  /// Appends the colliders of that role which `shape` may meet on its way along `motion`.
  void Gather(ColliderRole role, const Shape& shape, Vec3 motion, std::vector<Collider*>& found);
  /// Of a collider that `Gather` found.
  static const Shape& ShapeOf(const Collider& collider) { return collider.record_.shape; }

  std::span<Collider* const> Solids() const { return solids_; }
  /// The solid colliders of characters and rigid bodies: those that triggers notice.
  std::span<Collider* const> Visitors() const { return visitors_; }
  std::span<Collider* const> MovingTriggers() const { return movingTriggers_; }
  /// Starts a new period in which triggers can move.
  void EndTriggerCheck();

  /// Changes when a solid other than a character comes, goes or changes its size.
  uint32_t SolidsVersion() const { return solidsVersion_; }

 private:
  ColliderTree& TreeOf(const Collider& collider) { return collider.IsTrigger() ? triggerTree_ : solidTree_; }
  void Place(Collider& collider);
  void NoteChange(const Collider& collider);

  ColliderTree solidTree_;
  ColliderTree triggerTree_;
  std::vector<Ref<Collider>> stale_;
  std::vector<Collider*> solids_;
  std::vector<Collider*> visitors_;
  std::vector<Collider*> movingTriggers_;
  uint32_t lastSerial_ = 0;
  uint32_t solidsVersion_ = 0;
  int64_t triggerChecks_ = 0;
};

}  // namespace engine
