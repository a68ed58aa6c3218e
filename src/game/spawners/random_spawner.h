#pragma once

#include <optional>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/scene/prefab.h"

namespace game {

struct PoolTagWeight {
  engine::Prefab poolObject;
  float weight = 1;
};

/// Spawns pooled objects at intervals, at height 0, up to a cap on those that are still active anywhere.
class RandomSpawner : public engine::Component {
 public:
  // What.
  std::vector<PoolTagWeight> poolTags;
  int maxAliveObjects = 10;  ///< 0 or less for no cap.
  int aliveCount = 0;
  bool useScaleSpawn = false;
  engine::Vec3 scaleSpawn = engine::kOne;

  // Where.
  bool isSpawnArow = false;        ///< Each step spawns at every point.
  bool isSpawnRandomArow = false;  ///< Each point of the row draws its own prefab.
  bool isSpawnArea = false;        ///< In an area, not at a point.
  bool randomPosition = true;      ///< Otherwise the first point, or the centre of the first area.
  std::vector<engine::Ref<engine::Collider>> spawnAreas;
  std::vector<engine::Ref<engine::BoxCollider>> spawnBoxAreas;  ///< For random positions.
  std::vector<engine::Ref<engine::SceneObject>> spawnTransforms;
  engine::Vec3 offset = engine::kZero;

  // When, in seconds of game time.
  float minSpawnTime = 1;
  float maxSpawnTime = 3;
  std::string keyConfigTime;  ///< A remote value that, from 1 up, replaces the random interval.
  bool autoStart = true;
  int maxSpawnCount = -1;  ///< Steps until the loop ends; negative for no end.
  int spawnedCount = 0;
  double nextSpawnTime = 0;
  float currentCountdown = 0;

  /// Starts afresh, with a step at once.
  void StartSpawn();
  void StopSpawn() { spawnRoutine.Cancel(); }
  void TrySpawnOnce();
  void OnObjectRecycled() { aliveCount = std::max(0, aliveCount - 1); }

  /// An empty prefab is drawn by weight; a null point is chosen by the settings.
  virtual void Spawn(engine::Prefab prefab, const engine::SceneObject* point);
  virtual void SetUpObj(engine::SceneObject& object);
  virtual engine::Prefab GetRandomPoolTagByWeight() const;
  static engine::Vec3 GetRandomPointInBox(const engine::BoxCollider& box);

 protected:
  void OnStart() override;

  /// Takes an object from its pool and counts it, without setting it up. Null, with an error, when the settings lack
  /// something. `firstArea` gives the place in area mode without `randomPosition`.
  engine::SceneObject* SpawnCounted(engine::Prefab prefab, const engine::SceneObject* point,
                                    const engine::Collider* firstArea);

 private:
  engine::Routine SpawnLoop();
  float NextInterval() const;
  bool HasRoom() const { return maxAliveObjects <= 0 || aliveCount < maxAliveObjects; }
  std::optional<engine::Vec3> PlaceInArea(const engine::Collider* firstArea) const;
  std::optional<engine::Vec3> PlaceAtPoint(const engine::SceneObject* point) const;

  engine::TaskHandle spawnRoutine;
};

/// Lowers the count of the spawner that counted its object, once, when the object is switched off.
class RecycleNotifier : public engine::Component {
 public:
  void Init(RandomSpawner& spawner);

 protected:
  void OnDisable() override;

 private:
  engine::Ref<RandomSpawner> owner;
  bool isInit = false;
};

}  // namespace game
