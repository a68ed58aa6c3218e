#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// A named function that builds an object tree. Copies of a prefab are the same prefab.
class Prefab {
 public:
  /// Gets the root; nothing in the tree is created until it returns. It may switch the root off.
  using Builder = std::function<void(SceneObject&)>;

  Prefab() = default;
  Prefab(std::string name, Builder build) : recipe_(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

  explicit operator bool() const { return recipe_ != nullptr; }
  /// Both throw for an empty prefab.
  const std::string& Name() const { return Checked().name; }
  void Build(SceneObject& root) const { Checked().build(root); }

  bool operator==(const Prefab&) const = default;

 private:
  struct Recipe {
    Recipe(std::string recipeName, Builder builder) : name(std::move(recipeName)), build(std::move(builder)) {}
    std::string name;
    Builder build;
  };

  const Recipe& Checked() const {
    if (!recipe_) throw std::logic_error("an empty Prefab was used");
    return *recipe_;
  }

  std::shared_ptr<const Recipe> recipe_;
};

/// Builds the prefab under `parent`, or as a root, then creates and enables it.
SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
/// The same, placed at `localPose` first.
SceneObject& Instantiate(const Prefab& prefab, const Pose& localPose, SceneObject* parent = nullptr);
/// Builds the prefab switched off: its components wait for the first activation.
SceneObject& InstantiateInactive(const Prefab& prefab, SceneObject* parent = nullptr);

}  // namespace engine
