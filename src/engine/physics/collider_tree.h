#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class Collider;

/// Finds the colliders near a place without looking at the others.
class ColliderTree {
 public:
  btDbvtNode* Insert(Collider& collider, const Shape& shape);
  void Update(btDbvtNode* leaf, const Shape& shape);
  void Remove(btDbvtNode* leaf) { tree_.remove(leaf); }

  /// Appends every collider that `shape` may meet on its way along `motion`.
  void Gather(const Shape& shape, Vec3 motion, std::vector<Collider*>& found);

 private:
  btDbvt tree_;
  btNodeStack stack_;
  int insertedSinceBalancing_ = 0;
};

}  // namespace engine
