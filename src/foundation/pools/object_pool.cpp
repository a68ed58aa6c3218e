/*
 * Reuses copies of pooled prefabs through two lists: a queue of idle copies for each prefab, and
 * one record of the copies in use. `Spawn` moves a copy from the first to the second, and
 * `Recycle` finds its prefab in the record and moves it back. The static methods work on the one
 * pool that `instance` finds or makes.
 */
#include "foundation/pools/object_pool.h"

#include "engine/scene/scene.h"

namespace foundation {

using engine::Prefab;
using engine::Ref;
using engine::SceneObject;

namespace {

/// Like a copy that is used again, a new one keeps its own size whatever the scale of its parent.
SceneObject& NewCopy(const Prefab& prefab, const engine::Pose& localPose, SceneObject* parent) {
  SceneObject& copy = engine::Instantiate(prefab, localPose, parent);
  const engine::Vec3 inherited = parent ? parent->Scale() : engine::kOne;
  // Cancels the parent's scale: a copy of scale 1 under a parent of scale 2 gets 0.5, and 0.5 * 2
  // is 1 again. A parent with a zero on one axis is left out, as the division would be by zero.
  if (inherited.x * inherited.y * inherited.z != 0) copy.SetLocalScale(copy.LocalScale() / inherited);
  return copy;
}

}  // namespace

ObjectPool& ObjectPool::instance() {
  // The scene is searched before a pool is made, so one placed there is used with its own startup
  // list.
  if (!_instance) _instance = engine::CurrentScene().Find<ObjectPool>();
  if (!_instance) _instance = engine::CreateObject("ObjectPool").Add<ObjectPool>();
  return *_instance;
}

void ObjectPool::OnCreate() {
  _instance = this;
  if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void ObjectPool::OnStart() {
  if (startupPoolMode == StartupPoolMode::WhenStarted) CreateStartupPools();
}

ObjectPool::Idle* ObjectPool::IdleOf(const Prefab& prefab) {
  auto& pools = instance().pooledObjects;
  const auto found = std::ranges::find(pools, prefab, &Idle::prefab);
  return found == pools.end() ? nullptr : &*found;
}

void ObjectPool::CreatePool(const Prefab& prefab, int initialPoolSize) {
  if (!prefab || IdleOf(prefab)) return;
  ObjectPool& pool = instance();
  // Appending to a deque leaves references to its other elements valid, so an `Idle` pointer held
  // elsewhere survives a new pool.
  Idle& idle = pool.pooledObjects.emplace_back(Idle{prefab});
  for (int i = 0; i < initialPoolSize; ++i)
    idle.copies.emplace_back(engine::InstantiateInactive(prefab, &pool.Object()));
}

void ObjectPool::CreateStartupPools() {
  ObjectPool& pool = instance();
  // The flag is set before the first copy is made, so a nested call returns at once.
  if (std::exchange(pool.startupPoolsCreated, true)) return;
  for (const StartupPool& entry : pool.startupPools) CreatePool(entry.prefab, entry.size);
}

SceneObject& ObjectPool::Spawn(const Prefab& prefab, SceneObject* parent, engine::Vec3 localPosition,
                               engine::Quat localRotation) {
  const engine::Pose pose{localPosition, localRotation};
  Idle* idle = IdleOf(prefab);
  // This copy is not recorded, which is why `Recycle` later destroys it.
  if (!idle) return NewCopy(prefab, pose, parent);

  Ref<SceneObject> copy;
  // Takes the first usable copy and drops the unusable ones before it: from [gone, A, B] it takes
  // A and leaves [B].
  while (!copy && !idle->copies.empty()) {
    if (const auto& oldest = idle->copies.front(); oldest && !oldest->Doomed()) copy = oldest;
    idle->copies.pop_front();
  }
  if (copy) {
    // The pose is relative to the parent, so the parent comes first.
    copy->SetParent(parent);
    copy->SetLocalPose(pose);
    copy->SetActive(true);
  } else {
    copy = NewCopy(prefab, pose, parent);
  }
  // Copies that were destroyed instead of recycled leave empty records, which are cleared here.
  std::erase_if(instance().spawnedObjects, [](const Spawned& entry) { return !entry.object; });
  instance().spawnedObjects.push_back({copy, prefab});
  return *copy;
}

void ObjectPool::Recycle(SceneObject& object) {
  if (object.Doomed()) return;  // Its scene may be ending, and the pool with it.
  ObjectPool& pool = instance();
  const auto entry = std::ranges::find(pool.spawnedObjects, Ref<SceneObject>(object), &Spawned::object);
  if (entry == pool.spawnedObjects.end()) return object.Destroy();

  // The queue exists, since only copies of pooled prefabs are recorded and no pool is ever
  // removed.
  IdleOf(entry->prefab)->copies.emplace_back(object);
  // Erased before the object is switched off: code that runs then may change the list and
  // invalidate `entry`.
  pool.spawnedObjects.erase(entry);
  object.SetActive(false);
  object.SetParent(&pool.Object());
}

void ObjectPool::RecycleAll(const Prefab& prefab) {
  // Works on a copy of the list, because each `Recycle` erases from the original.
  const Objects tempList = GetSpawned(prefab);
  for (const auto& object : tempList) {
    if (IsSpawned(*object)) Recycle(*object);  // Recycling one copy may have recycled another.
  }
}

void ObjectPool::RecycleAll() {
  for (const Idle& idle : instance().pooledObjects) RecycleAll(idle.prefab);
}

bool ObjectPool::IsSpawned(const SceneObject& object) {
  return std::ranges::any_of(instance().spawnedObjects,
                             [&](const Spawned& entry) { return entry.object.Get() == &object; });
}

int ObjectPool::CountPooled(const Prefab& prefab) { return static_cast<int>(GetPooled(prefab).size()); }
int ObjectPool::CountSpawned(const Prefab& prefab) { return static_cast<int>(GetSpawned(prefab).size()); }

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const Idle& idle : instance().pooledObjects) count += CountPooled(idle.prefab);
  return count;
}

ObjectPool::Objects ObjectPool::GetPooled(const Prefab& prefab, Objects list, bool appendList) {
  if (!appendList) list.clear();
  if (const Idle* idle = IdleOf(prefab)) list.insert(list.end(), idle->copies.begin(), idle->copies.end());
  return list;
}

ObjectPool::Objects ObjectPool::GetSpawned(const Prefab& prefab, Objects list, bool appendList) {
  if (!appendList) list.clear();
  for (const Spawned& entry : instance().spawnedObjects) {
    if (entry.object && entry.prefab == prefab) list.push_back(entry.object);
  }
  return list;
}

void ObjectPool::DestroyPooled(const Prefab& prefab) {
  Idle* idle = IdleOf(prefab);
  if (!idle) return;
  // The queue is emptied before the first copy is destroyed, so the loop runs over a list that
  // nothing else can change.
  for (const auto& copy : std::exchange(idle->copies, {})) {
    if (copy) copy->Destroy();
  }
}

void ObjectPool::DestroyAll(const Prefab& prefab) {
  // Moves the copies in use to the idle queue, which the next call then destroys.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

}  // namespace foundation
