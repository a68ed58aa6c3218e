/*
 * Hands out objects by tag and remembers the tag of each one it makes, so that an object can be
 * given back without naming it. Queues hold only idle objects, while the record of made objects
 * also covers those in use.
 */
#include "foundation/pools/obj_simple_pooler.h"

#include "foundation/singletons/singleton.h"

namespace foundation {

void ObjSimplePooler::OnCreate() { ClaimSlot(instance, *this); }

engine::SceneObject& ObjSimplePooler::Spawn(const std::string& tag, const engine::Prefab& prefab, engine::Vec3 position,
                                            engine::Quat rotation, engine::SceneObject* parent) {
  auto& idle = pools[tag];
  std::erase(idle, nullptr);
  if (idle.empty()) {
    idle.emplace_back(engine::InstantiateInactive(prefab, holder.Get()));
    reverseLookup.push_back({idle.back(), tag});
  }

  engine::SceneObject& object = *idle.front();
  idle.pop_front();
  object.SetParent(parent ? parent : holder.Get());
  object.SetPose({position, rotation});
  // Switched on last, when parent and pose are already set.
  object.SetActive(true);
  return object;
}

void ObjSimplePooler::Recycle(engine::SceneObject& obj) {
  const auto made = std::ranges::find(reverseLookup, engine::Ref<engine::SceneObject>(obj), &Made::object);
  if (made == reverseLookup.end()) return obj.Destroy();
  auto& idle = pools[made->tag];
  obj.SetActive(false);
  obj.SetParent(holder.Get());
  // Giving back an idle object again adds no second entry, which would let two callers receive it.
  if (std::ranges::count(idle, &obj) == 0) idle.emplace_back(obj);
}

}  // namespace foundation
