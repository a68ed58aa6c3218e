#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/frame_lists.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object, those that survive a load included.
class Scene {
 public:
  ~Scene() { TearDown(); }

  /// The first `T` on an active object, or null. Walks the whole scene.
  template <class T>
  T* Find() const {
    for (const SceneObject* root : roots_) {
      if (T* match = root->Active() ? root->GetInChildren<T>() : nullptr) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    for (const SceneObject* root : roots_) {
      if (search == Search::All || root->Active()) root->CollectTree(matches, search);
    }
    return matches;
  }

  /// The first active object with that tag or name, or null. Walks the whole scene.
  SceneObject* FindTagged(std::string_view tag) const;
  SceneObject* FindNamed(std::string_view name) const;

  /// A hash of every object's pose: equal for two runs that went the same way.
  uint64_t StateHash() const;

  // For the engine.

  SceneObject& Create(std::string name, SceneObject* parent);
  /// Makes an object, lets `build` fill it while it is held inactive, then lets it come to life.
  SceneObject& Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);
  /// Destroys all that does not survive a load, runs `build`, then brings the new roots to life in order.
  void Replace(const std::function<void()>& build);
  void DestroyMarked();
  void SendPause(bool paused);
  void SendQuit();
  /// Frees everything without any callback.
  void TearDown();

  FrameLists& Lists() { return lists_; }
  TaskList& Routines() { return routines_; }

 private:
  friend class SceneObject;

  SceneObject& CreateHeld(std::string name, SceneObject* parent);
  static void SetHeld(SceneObject& object, bool held);
  void Free(SceneObject& object);
  void ForEachActiveComponent(const std::function<void(Component&)>& call);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Ref<SceneObject>> doomed_;
  std::vector<Ref<SceneObject>> newRoots_;  ///< Made by the scene that is being built.
  bool building_ = false;
  FrameLists lists_;
  TaskList routines_;
};

Scene& CurrentScene();

}  // namespace engine
