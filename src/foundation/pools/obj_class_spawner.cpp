/*
 * Lends out scene objects by tag and takes them back once they are switched off. Creation fills
 * the queues, `Take` removes the front object of a queue and switches it on, and the two spawn
 * methods then place it. The way back runs through the object itself: when it is disabled, by its
 * own timer or by other code, its component hands it to `Recycle` under its tag.
 */
#include "foundation/pools/obj_class_spawner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"
#include "foundation/singletons/singleton.h"

namespace foundation {
namespace {

/// A prefab is a function, so its tag is only known from a copy.
std::string TagOf(const engine::Prefab& prefab) {
  engine::SceneObject& sample = engine::InstantiateInactive(prefab);
  sample.Destroy();
  return engine::Ref<ObjClassSpawned>(sample.Get<ObjClassSpawned>())->m_tag;
}

}  // namespace

void ObjClassSpawned::OnFrame() {
  timer += engine::Time().delta;
  // The sum starts at 0 on each enable. With a limit of 2, the first frame that brings it above 2
  // switches the object off.
  if (timeToDisable != 0 && timer > timeToDisable) Object().SetActive(false);
}

void ObjClassSpawned::OnDisable() {
  if (ObjClassSpawner::instance) ObjClassSpawner::instance->Recycle(Object(), m_tag);
}

void ObjClassSpawner::OnCreate() {
  if (!ClaimSlot(instance, *this)) return;
  for (const Pool& pool : pools) {
    // Prefabs with the same tag share one queue: their objects are added together, and the later
    // prefab serves for new copies.
    Queue& queue = poolDictionary[TagOf(pool.prefab)];
    queue.prefab = pool.prefab;
    for (int i = 0; i < pool.size; ++i) queue.idle.emplace_back(engine::InstantiateInactive(pool.prefab, Holder.Get()));
    queue.idle.insert(queue.idle.end(), pool.gameObjectsInScene.begin(), pool.gameObjectsInScene.end());
  }
}

engine::SceneObject* ObjClassSpawner::Take(std::string_view tag, engine::SceneObject* holder) {
  const auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) return nullptr;
  Queue& queue = found->second;
  // Empty references have to go first, because the front entry is dereferenced below.
  std::erase(queue.idle, nullptr);
  if (queue.idle.empty())
    queue.idle.emplace_back(engine::InstantiateInactive(queue.prefab, holder ? holder : Holder.Get()));

  engine::SceneObject& object = *queue.idle.front();
  queue.idle.pop_front();
  object.SetActive(true);
  return &object;
}

engine::SceneObject* ObjClassSpawner::SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation,
                                                    engine::SceneObject* holder) {
  engine::SceneObject* object = Take(tag, holder);
  if (object) object->SetPose({position, rotation});
  return object;
}

engine::SceneObject* ObjClassSpawner::SpawnUIFromPool(std::string_view tag, engine::SceneObject* parent,
                                                      engine::Vec2 anchoredPosition) {
  engine::SceneObject* object = Take(tag, parent);
  if (!object) return nullptr;
  // A reused object may still be under another parent, so this is set on each spawn and before the
  // position, which is relative to it.
  object->SetParent(parent, engine::Keep::LocalPose);
  if (auto* rect = object->Get<engine::UiRect>()) {
    rect->position = anchoredPosition;
  } else {
    object->SetLocalPosition({anchoredPosition, 0});
  }
  return object;
}

void ObjClassSpawner::Recycle(engine::SceneObject& obj, std::string_view tag) {
  const auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) return engine::log::Warning("Recycle with tag {} doesn't exist.", tag);
  found->second.idle.emplace_back(obj);
}

}  // namespace foundation
