/*
 * Each function hands the scene a builder that runs while the new root is still held inactive.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/scene.h"

namespace engine {

SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent) {
  return CurrentScene().Build(prefab.Name(), parent, [&](SceneObject& root) { prefab.Build(root); });
}

SceneObject& Instantiate(const Prefab& prefab, const Pose& localPose, SceneObject* parent) {
  return CurrentScene().Build(prefab.Name(), parent, [&](SceneObject& root) {
    prefab.Build(root);
    // Comes after the prefab's own builder, so this pose replaces one set there.
    root.SetLocalPose(localPose);
  });
}

SceneObject& InstantiateInactive(const Prefab& prefab, SceneObject* parent) {
  return CurrentScene().Build(prefab.Name(), parent, [&](SceneObject& root) {
    prefab.Build(root);
    // Switched off before the hold ends, so the tree does not become active in between.
    root.SetActive(false);
  });
}

}  // namespace engine
