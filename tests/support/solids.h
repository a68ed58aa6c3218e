#pragma once

#include "engine/physics/colliders.h"

namespace support {

/// A new object whose collider fills the box from `min` to `max`.
template <class Collider = engine::BoxCollider>
Collider& AddBox(engine::Vec3 min, engine::Vec3 max, engine::ColliderRole role = engine::ColliderRole::Solid,
                 engine::Layer layer = engine::Layer::Default) {
  engine::SceneObject& object = engine::CreateObject("Box", (min + max) * 0.5f);
  object.layer = layer;
  return object.Add<Collider>(max - min, engine::kZero, role);
}

/// Wide, level ground at height 0.
inline engine::BoxCollider& AddFloor() { return AddBox({-200, -1, -200}, {200, 0, 200}); }

}  // namespace support
