/*
 * Owns the objects and takes them from creation to release. A new object is held inactive while
 * its builder runs, then released at once or, for a root made during `Replace`, after the whole
 * scene is built. Destruction is queued in `doomed_` and carried out by `DestroyMarked`, which
 * deactivates, calls back and frees in separate passes. The tree links are plain pointers, while
 * `objects_` holds the ownership, so both must be updated together.
 */
#include "engine/scene/scene.h"

#include <bit>

#include "engine/core/guarded.h"

namespace engine {
namespace {

// Depth first: a match below the first root wins over the second root itself. An inactive object
// hides its whole subtree, so checking each object's own switch on the way down is enough.
SceneObject* FindActive(std::span<SceneObject* const> objects, std::string SceneObject::*field, std::string_view text) {
  for (SceneObject* object : objects) {
    if (!object->Active()) continue;
    if (object->*field == text) return object;
    if (SceneObject* found = FindActive(object->Children(), field, text)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* Scene::FindTagged(std::string_view tag) const { return FindActive(roots_, &SceneObject::tag, tag); }
SceneObject* Scene::FindNamed(std::string_view name) const { return FindActive(roots_, &SceneObject::name, name); }

// FNV-1a over the bits of each number.
uint64_t Scene::StateHash() const {
  // The result depends on the storage order too, which `Free` changes, and on exact bits: 0 and -0
  // hash differently.
  uint64_t hash = 0xcbf29ce484222325;
  for (const auto& object : objects_) {
    const Vec3 position = object->Position();
    const Quat rotation = object->Rotation();
    for (const float number : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
      hash = (hash ^ std::bit_cast<uint32_t>(number)) * 0x100000001b3;
    }
  }
  return hash;
}

SceneObject& Scene::CreateHeld(std::string name, SceneObject* parent) {
  SceneObject& object = *objects_.emplace_back(new SceneObject);
  object.name = std::move(name);
  object.storageIndex_ = static_cast<uint32_t>(objects_.size() - 1);
  object.held_ = true;
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  return object;
}

void Scene::SetHeld(SceneObject& object, bool held) {
  object.held_ = held;
  object.UpdateActivity();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  return Build(std::move(name), parent, [](SceneObject&) {});
}

SceneObject& Scene::Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build) {
  SceneObject& object = CreateHeld(std::move(name), parent);
  try {
    build(object);
  } catch (...) {
    // The object stays held, so a half-built tree does not come to life before `DestroyMarked`
    // removes it.
    object.Destroy();
    throw;
  }
  // An object with a parent is released right away, but stays inactive as long as an ancestor is
  // held.
  if (building_ && !parent) {
    newRoots_.emplace_back(object);
  } else {
    SetHeld(object, false);
  }
  return object;
}

void Scene::Replace(const std::function<void()>& build) {
  for (SceneObject* root : roots_) {
    // `Destroy` only marks, so `roots_` does not change under this loop.
    if (!root->kept_) root->Destroy();
  }
  DestroyMarked();

  building_ = true;
  build();
  building_ = false;
  for (const Ref<SceneObject>& root : std::exchange(newRoots_, {})) SetHeld(*root, false);
}

// Every callback runs before anything is freed, so that objects that go together can still see each other.
void Scene::DestroyMarked() {
  // Objects that the callbacks destroy land in the emptied `doomed_` and are handled in another
  // round.
  while (!doomed_.empty()) {
    const std::vector<Ref<SceneObject>> batch = std::exchange(doomed_, {});
    for (const auto& object : batch) {
      if (object) SetHeld(*object, true);
    }
    for (const auto& object : batch) {
      if (!object) continue;
      for (Component* component : object->GetAllInChildren<Component>(Search::All)) {
        // Clearing the flag keeps the callback from running twice when an object and its ancestor
        // are in the same batch.
        if (std::exchange(component->created_, false)) Guarded([&] { component->OnDestroy(); });
      }
    }
    for (const auto& object : batch) {
      // The reference is null here if an ancestor earlier in the batch was freed and took this
      // object along.
      if (!object) continue;
      std::erase(object->Siblings(), object.Get());
      Free(*object);
    }
  }
}

void Scene::Free(SceneObject& object) {
  for (SceneObject* child : std::exchange(object.children_, {})) Free(*child);
  // Read after the children are freed, as their removal may have moved this object. The last
  // object fills the gap: freeing index 1 of 5 moves the one at 4 to 1, and its stored index must
  // follow.
  const uint32_t index = object.storageIndex_;
  std::swap(objects_[index], objects_.back());
  objects_[index]->storageIndex_ = index;
  objects_.pop_back();
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& call) {
  // Collected before the first call, so components added by a callback are not called in this
  // round.
  for (Component* component : FindAll<Component>()) {
    if (component->created_) Guarded([&] { call(*component); });
  }
}

void Scene::SendPause(bool paused) {
  ForEachActiveComponent([=](Component& component) { component.OnAppPause(paused); });
}

void Scene::SendQuit() {
  ForEachActiveComponent([](Component& component) { component.OnAppQuit(); });
}

void Scene::TearDown() {
  routines_.Clear();
  for (SceneObject* root : std::exchange(roots_, {})) Free(*root);
}

}  // namespace engine
