/*
 * Maintains the object tree and tells components when their object becomes active or inactive.
 * Changes to a parent, a switch or a hold end in `UpdateActivity`, which first settles the flags
 * of the whole subtree and only then runs callbacks, so these see consistent flags. Destruction is
 * only marked here and left to the scene.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/guarded.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject& CreateObject(std::string name, Vec3 position) {
  SceneObject& object = CurrentScene().Create(std::move(name), nullptr);
  object.SetLocalPosition(position);
  return object;
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  // Refers to the component and not to its slot, so it stays valid if a callback attaches more and
  // the vector grows.
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = this;
  component.CreateIfDue();
  component.UpdateLive();
  return component;
}

void SceneObject::Send(std::string_view message, Message::Argument argument) {
  // Checked anew at each step: a handler may add components, which then get the message too, or
  // deactivate the object, which ends the sending.
  for (size_t i = 0; i < components_.size() && activeInScene_; ++i) {
    Guarded([&] { components_[i]->OnMessage({message, argument}); });
  }
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = CurrentScene().Create(std::move(childName), this);
  child.SetLocalPosition(localPosition);
  return child;
}

// Depth first, so a match below the first child wins over the second child itself.
SceneObject* SceneObject::Find(std::string_view descendantName) const {
  for (SceneObject* child : children_) {
    if (child->name == descendantName) return child;
    if (SceneObject* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : CurrentScene().roots_;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_) return;
  if (parent && parent->IsUnder(*this)) throw std::logic_error(name + " cannot be put under itself");

  // A copy, because the cache is recomputed once the object has moved.
  const WorldCache before = World();
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  // Needed even if the local pose ends up unchanged, since the setters below return early on equal
  // values.
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPose({before.position, before.rotation});
    const Vec3 parentScale = parent ? parent->Scale() : kOne;
    // World scale 6 under a parent of scale 2 becomes local scale 3. A parent scale with a zero
    // axis cannot be divided out, so the local scale then stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(before.scale / parentScale);
  }
  UpdateActivity();
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts the list without this object: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

void SceneObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  UpdateActivity();
}

void SceneObject::Destroy() {
  if (std::exchange(doomed_, true)) return;
  CurrentScene().doomed_.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
  // `Replace` looks at `kept_` on roots only, so the object has to become one.
  SetParent(nullptr);
  kept_ = true;
}

void SceneObject::UpdateActivity() {
  UpdateActiveFlags();
  NotifyActivity();
}

void SceneObject::UpdateActiveFlags() {
  const bool active = active_ && !held_ && (!parent_ || parent_->activeInScene_);
  // The children depend on this flag alone, so if it stays the same, nothing below needs an
  // update.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (SceneObject* child : children_) child->UpdateActiveFlags();
}

// The callbacks may add components, move children away or flip switches, so each step looks at the present state.
void SceneObject::NotifyActivity() {
  // Recorded before the callbacks, so a nested change compares itself with the state now being
  // announced.
  if (std::exchange(notifiedActive_, activeInScene_) == activeInScene_) return;
  // A pass of its own, so creation is handled for all components before the first is enabled.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->CreateIfDue();
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!activeInScene_) components_[i]->StopRoutines();
    components_[i]->UpdateLive();
  }
  for (size_t i = 0; i < children_.size();) {
    SceneObject* child = children_[i];
    child->NotifyActivity();
    const bool undisturbed = i < children_.size() && children_[i] == child;
    // After a change to the list the walk restarts; children already told return at once, so none
    // is told twice or skipped.
    i = undisturbed ? i + 1 : 0;
  }
}

}  // namespace engine
