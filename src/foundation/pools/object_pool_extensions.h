#pragma once

#include "foundation/pools/object_pool.h"

namespace foundation {

/// The face of the pool that the game calls: all of its operations, with the short and the component forms.
class ObjectPoolExtensions : public ObjectPool {
 public:
  ObjectPoolExtensions() = delete;

  /// `Spawn<T>` returns the copy's component of that type, which the prefab must have.
  template <class T = engine::SceneObject>
  static T& Spawn(const engine::Prefab& prefab, engine::SceneObject* parent = nullptr,
                  engine::Vec3 position = engine::kZero, engine::Quat rotation = engine::kNoRotation) {
    engine::SceneObject& copy = ObjectPool::Spawn(prefab, parent, position, rotation);
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      return copy;
    } else {
      return *engine::Ref<T>(copy.Get<T>());
    }
  }

  template <class T = engine::SceneObject>
  static T& Spawn(const engine::Prefab& prefab, engine::Vec3 position, engine::Quat rotation = engine::kNoRotation) {
    return Spawn<T>(prefab, nullptr, position, rotation);
  }

  using ObjectPool::Recycle;
  static void Recycle(engine::Component& component) { Recycle(component.Object()); }
};

}  // namespace foundation
