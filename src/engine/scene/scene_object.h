#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search through a tree looks into inactive objects.
enum class Search { ActiveOnly, All };

/// A node of the scene: a pose, children and components. Make one with `CreateObject`, `AddChild` or `Instantiate`.
class SceneObject : public Referable {
 public:
  std::string name;
  std::string tag;
  Layer layer = Layer::Default;  ///< Set it before the object's colliders are enabled.

  // Components.

  /// On an active object the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

  /// Looks at this object, then depth first below it.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* match = Get<T>()) return match;
    for (const SceneObject* child : children_) {
      if (search == Search::ActiveOnly && !child->active_) continue;
      if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    CollectTree(matches, search);
    return matches;
  }

  /// Looks at this object, then upwards.
  template <class T>
  T* GetInParent() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParent<T>();
  }

  /// Adding a component invalidates the span.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  /// Reaches every component, enabled or not, unless the object is inactive.
  void Send(std::string_view message, Message::Argument argument = {});

  // Tree.

  SceneObject* Parent() const { return parent_; }
  /// Adding or moving a child invalidates the span.
  std::span<SceneObject* const> Children() const { return children_; }
  SceneObject& AddChild(std::string childName, Vec3 localPosition = kZero);
  /// The first object of that name below this one, active or not; null when there is none.
  SceneObject* Find(std::string_view descendantName) const;
  /// True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  /// Makes this the last child of `parent`, or a root. Throws if `parent` is under this object.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  /// Moves the object among its parent's children; an index past the end makes it the last.
  void SetSiblingIndex(size_t index);

  // Life.

  /// The object's own switch.
  bool Active() const { return active_; }
  /// Active, with all its parents, and no longer being built.
  bool ActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);
  /// Marks the object and all below it for destruction at the end of the frame.
  void Destroy();
  /// Marked for destruction; nothing on it is created, enabled or started any more.
  bool Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }
  /// Makes this a root that survives scene loads.
  void KeepAcrossScenes();

  // Pose, relative to the parent.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, localRotation_}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({localPosition_, rotation}); }
  void SetLocalPose(const Pose& pose);
  void SetLocalScale(Vec3 scale);

  // Pose in the world. Scales multiply axis by axis: a turned child of a stretched parent is not sheared.

  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Scale() const { return World().scale; }
  Pose WorldPose() const { return {Position(), Rotation()}; }
  Mat4 Matrix() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 PointToWorld(Vec3 local) const;
  Vec3 PointToLocal(Vec3 world) const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(const Pose& pose);

 private:
  friend class Component;
  friend class Scene;

  struct WorldCache {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  SceneObject() = default;

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }

  template <class T>
  void CollectTree(std::vector<T*>& matches, Search search) const {
    Collect(matches);
    for (const SceneObject* child : children_) {
      if (search == Search::All || child->active_) child->CollectTree(matches, search);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;

  /// Brings the tree's state in line with its switches, then tells the components.
  void UpdateActivity();
  void UpdateActiveFlags();
  void NotifyActivity();

  const WorldCache& World() const {
    if (moved_) ComputeWorld();
    return world_;
  }
  void ComputeWorld() const;
  void MarkMoved();

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable WorldCache world_;
  uint32_t storageIndex_ = 0;
  mutable bool moved_ = true;  ///< `world_` is stale, and so is every descendant's.
  bool poseWatched_ = false;
  bool active_ = true;
  bool activeInScene_ = false;
  bool notifiedActive_ = false;  ///< What the components were last told.
  bool held_ = false;            ///< Counts as inactive whatever its switch says: it is being built or destroyed.
  bool doomed_ = false;
  bool kept_ = false;
};

/// A new, empty, active root object.
SceneObject& CreateObject(std::string name, Vec3 position = kZero);

}  // namespace engine
