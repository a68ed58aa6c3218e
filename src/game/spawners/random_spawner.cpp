/*
 * Runs a timed loop that picks a place and a weighted prefab, takes the object from its pool and
 * sets it up. The alive count rises in SpawnCounted and falls when the object's RecycleNotifier
 * sees it disabled. SetUpObj arms that notifier, so an override has to call the base version or
 * the count never falls again.
 */
#include "game/spawners/random_spawner.h"

#include "engine/core/time.h"
#include "foundation/pools/object_pool_extensions.h"
#include "foundation/tools/game_logger.h"
#include "foundation/tools/random_util.h"
#include "services/config/remote_config.h"

namespace game {

using engine::Random;
using engine::Vec3;
using foundation::GameLogger;
using foundation::RandomUtil;

void RandomSpawner::OnStart() {
  if (autoStart) StartSpawn();
}

void RandomSpawner::StartSpawn() {
  // Without this, an earlier loop would keep running and share the counters with the new one.
  StopSpawn();
  spawnRoutine = StartRoutine(SpawnLoop());
}

engine::Routine RandomSpawner::SpawnLoop() {
  // Counts steps, not objects: a step that finds no room still uses one up. A maximum of 3 gives
  // one step at once and two more after an interval each.
  for (spawnedCount = 0; maxSpawnCount < 0 || spawnedCount < maxSpawnCount; ++spawnedCount) {
    if (spawnedCount > 0) {
      const float interval = NextInterval();
      currentCountdown = interval;
      nextSpawnTime = engine::Time().now + interval;
      double waited = 0;
      do {
        waited += engine::Time().delta;
        currentCountdown = static_cast<float>(interval - waited);
        co_await engine::NextFrame{};
      } while (!engine::HasReached(waited, interval));
    }
    TrySpawnOnce();
  }
}

float RandomSpawner::NextInterval() const {
  const int64_t remote = keyConfigTime.empty() ? 0 : services::RemoteConfig().GetInteger(keyConfigTime);
  // A remote 5 means exactly 5 seconds. An empty key, or a value of 0 or less, falls back to the
  // random range.
  return remote >= 1 ? static_cast<float>(remote) : Random().Float(minSpawnTime, maxSpawnTime);
}

void RandomSpawner::TrySpawnOnce() {
  if (!isSpawnArow) {
    if (HasRoom()) Spawn({}, nullptr);
    return;
  }
  const engine::Prefab forTheRow = GetRandomPoolTagByWeight();
  for (const auto& point : spawnTransforms) {
    // Room is checked again for each point, so a row can be cut short: with a cap of 10 and 8
    // alive, only the first two points spawn.
    if (HasRoom()) Spawn(isSpawnRandomArow ? engine::Prefab() : forTheRow, point.Get());
  }
}

void RandomSpawner::Spawn(engine::Prefab prefab, const engine::SceneObject* point) {
  const engine::Collider* firstArea = spawnAreas.empty() ? nullptr : spawnAreas.front().Get();
  // SetUpObj is virtual, so derived spawners add their own set-up here.
  if (engine::SceneObject* object = SpawnCounted(std::move(prefab), point, firstArea)) SetUpObj(*object);
}

engine::SceneObject* RandomSpawner::SpawnCounted(engine::Prefab prefab, const engine::SceneObject* point,
                                                 const engine::Collider* firstArea) {
  if (poolTags.empty()) {
    GameLogger::LogError("pool tags missing.");
    return nullptr;
  }
  const std::optional<Vec3> place = isSpawnArea ? PlaceInArea(firstArea) : PlaceAtPoint(point);
  if (!place) {
    GameLogger::LogError(isSpawnArea ? "Spawn areas missing." : "Spawn transform missing.");
    return nullptr;
  }
  if (!prefab) prefab = GetRandomPoolTagByWeight();
  ++aliveCount;
  // Flattens the place to height 0. The offset is added later, in SetUpObj, and can raise the
  // object again.
  return &foundation::ObjectPoolExtensions::Spawn(prefab, engine::Flat(*place));
}

std::optional<Vec3> RandomSpawner::PlaceInArea(const engine::Collider* firstArea) const {
  if (!firstArea) return std::nullopt;
  if (!randomPosition) return firstArea->WorldBounds().Centre();
  if (spawnBoxAreas.empty()) return std::nullopt;
  return GetRandomPointInBox(*RandomUtil::GetRandomItem(spawnBoxAreas));
}

std::optional<Vec3> RandomSpawner::PlaceAtPoint(const engine::SceneObject* point) const {
  if (spawnTransforms.empty()) return std::nullopt;
  if (point) return point->Position();
  return (randomPosition ? RandomUtil::GetRandomItem(spawnTransforms) : spawnTransforms.front())->Position();
}

Vec3 RandomSpawner::GetRandomPointInBox(const engine::BoxCollider& box) {
  // Shares of the box's size, measured from its centre in local space, so the point follows the
  // box's rotation and scale. A side of 4 gives offsets from -2 to 2.
  const Vec3 share{Random().Float(-0.5f, 0.5f), Random().Float(-0.5f, 0.5f), Random().Float(-0.5f, 0.5f)};
  return box.Object().PointToWorld(box.Centre() + share * box.Size());
}

engine::Prefab RandomSpawner::GetRandomPoolTagByWeight() const {
  if (poolTags.empty()) return {};
  float total = 0;
  for (const PoolTagWeight& entry : poolTags) total += entry.weight;
  // With weights 1 and 3 the total is 4: a draw of 0.6 stops at the first entry, and 2.5 passes it
  // and stops at the second.
  const float draw = Random().Float(0, total);
  float sum = 0;
  for (const PoolTagWeight& entry : poolTags) {
    sum += entry.weight;
    if (sum >= draw) return entry.poolObject;
  }
  // Catches a draw that no running sum reached.
  return poolTags.front().poolObject;
}

void RandomSpawner::SetUpObj(engine::SceneObject& object) {
  if (useScaleSpawn) object.SetLocalScale(scaleSpawn);
  object.SetPosition(object.Position() + offset);
  // Pooled objects come back with the notifier from an earlier use, so it is armed again instead
  // of adding a second one that would lower the count twice.
  auto* notifier = object.Get<RecycleNotifier>();
  (notifier ? *notifier : object.Add<RecycleNotifier>()).Init(*this);
}

void RecycleNotifier::Init(RandomSpawner& spawner) {
  owner = spawner;
  isInit = true;
}

void RecycleNotifier::OnDisable() {
  // Clearing the flag makes further disables do nothing until Init arms it again. The owner may be
  // gone by then.
  if (std::exchange(isInit, false) && owner) owner->OnObjectRecycled();
}

}  // namespace game
