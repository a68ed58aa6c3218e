#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/prefab.h"

namespace foundation {

/// Goes back to the `ObjClassSpawner` whenever it is disabled.
class ObjClassSpawned : public engine::Component {
 public:
  std::string m_tag;
  float timeToDisable = 0;  ///< Seconds of game time after which it switches itself off; 0 for never.

 protected:
  void OnEnable() override { timer = 0; }
  void OnFrame() override;
  void OnDisable() override;

 private:
  float timer = 0;
};

/// Queues of idle objects by tag, filled when the spawner is created.
class ObjClassSpawner : public engine::Component {
 public:
  struct Pool {
    engine::Prefab prefab;  ///< Carries an `ObjClassSpawned`, whose tag names the queue.
    std::vector<engine::Ref<engine::SceneObject>> gameObjectsInScene;
    int size = 0;
  };

  static inline engine::Ref<ObjClassSpawner> instance;

  std::vector<Pool> pools;
  engine::Ref<engine::SceneObject> Holder;

  /// Null for an unknown tag. A new copy, when one is needed, goes under `holder` or else under `Holder`.
  engine::SceneObject* SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation,
                                     engine::SceneObject* holder = nullptr);
  /// The same for an element of the interface, which always goes under `parent`.
  engine::SceneObject* SpawnUIFromPool(std::string_view tag, engine::SceneObject* parent,
                                       engine::Vec2 anchoredPosition);
  void Recycle(engine::SceneObject& obj, std::string_view tag);

 protected:
  void OnCreate() override;

 private:
  struct Queue {
    engine::Prefab prefab;
    std::deque<engine::Ref<engine::SceneObject>> idle;
  };

  /// The next object of the tag, switched on; null for an unknown tag.
  engine::SceneObject* Take(std::string_view tag, engine::SceneObject* holder);

  std::map<std::string, Queue, std::less<>> poolDictionary;
};

}  // namespace foundation
