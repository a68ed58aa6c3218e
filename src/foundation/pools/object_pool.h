#pragma once

#include <deque>
#include <vector>

#include "engine/scene/prefab.h"

namespace foundation {

/// Keeps idle copies of the prefabs that were pooled beforehand. Any other prefab is built on every `Spawn` and
/// destroyed on every `Recycle`.
class ObjectPool : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  enum class StartupPoolMode { WhenCreated, WhenStarted, CallManually };
  struct StartupPool {
    int size = 0;
    engine::Prefab prefab;
  };

  StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
  std::vector<StartupPool> startupPools;

  /// The scene's pool; one is made when there is none.
  static ObjectPool& instance();

  /// Does nothing for a prefab that is empty or already pooled.
  static void CreatePool(const engine::Prefab& prefab, int initialPoolSize = 0);
  /// Once for each pool object.
  static void CreateStartupPools();

  /// Hands out the copy that has been idle longest, or a new one.
  static engine::SceneObject& Spawn(const engine::Prefab& prefab, engine::SceneObject* parent,
                                    engine::Vec3 localPosition, engine::Quat localRotation);
  /// Destroys an object that the pool has not handed out.
  static void Recycle(engine::SceneObject& object);
  static void RecycleAll(const engine::Prefab& prefab);
  static void RecycleAll();

  static bool IsSpawned(const engine::SceneObject& object);
  static int CountPooled(const engine::Prefab& prefab);
  static int CountSpawned(const engine::Prefab& prefab);
  static int CountAllPooled();
  /// Both fill `list`, emptied first unless `appendList`, and return it.
  static Objects GetPooled(const engine::Prefab& prefab, Objects list = {}, bool appendList = false);
  static Objects GetSpawned(const engine::Prefab& prefab, Objects list = {}, bool appendList = false);

  /// Destroys the idle copies; the prefab stays pooled.
  static void DestroyPooled(const engine::Prefab& prefab);
  /// Destroys the handed-out copies too.
  static void DestroyAll(const engine::Prefab& prefab);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Idle {
    engine::Prefab prefab;
    std::deque<engine::Ref<engine::SceneObject>> copies;
  };
  struct Spawned {
    engine::Ref<engine::SceneObject> object;
    engine::Prefab prefab;
  };

  /// Null for a prefab that is not pooled.
  static Idle* IdleOf(const engine::Prefab& prefab);

  static inline engine::Ref<ObjectPool> _instance;

  std::deque<Idle> pooledObjects;
  std::vector<Spawned> spawnedObjects;
  bool startupPoolsCreated = false;
};

}  // namespace foundation
