#pragma once

#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"

namespace foundation {

/// The first-wins rule: `candidate` takes an empty slot, or else its scene object is destroyed and the result is false.
template <class T>
bool ClaimSlot(engine::Ref<T>& slot, T& candidate) {
  if (slot && slot != &candidate) {
    candidate.Object().Destroy();
    return false;
  }
  slot = candidate;
  return true;
}

/// The same for a manager that survives scene loads.
template <class T>
bool ClaimSlotForGood(engine::Ref<T>& slot, T& candidate) {
  if (!ClaimSlot(slot, candidate)) return false;
  candidate.Object().KeepAcrossScenes();
  return true;
}

/// A service component of which only the first survives, for the whole run.
template <class T>
class Singleton : public engine::Component {
 protected:
  static inline engine::Ref<T> InstancePrivate;

  void OnCreate() override {
    if (ClaimSlotForGood(InstancePrivate, static_cast<T&>(*this))) Initial();
  }
  /// Runs once, on the survivor: the place to publish it.
  virtual void Initial() {}
};

/// A plain object that is made on first use and lives for the whole run.
template <class T>
class PlainSingleton {
 public:
  static T& Instance() { return engine::Shared<T>(); }
};

/// A manager of one scene. A later copy is destroyed, but is initialised with the first all the same.
template <class T>
class BaseManager : public engine::Component {
 public:
  static inline engine::Ref<T> InstanceObject;

 protected:
  void OnCreate() override {
    ClaimSlot(InstanceObject, static_cast<T&>(*this));
    Initial(*InstanceObject);
  }
  virtual void Initial(T& /*instanceObject*/) {}
};

}  // namespace foundation
