#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/message.h"

namespace engine {

class Collider;
class SceneObject;

/// The order of `OnFrame` between kinds of component. Within a kind, the one started first runs first.
/// Controls (sticks and keys) send their messages before the input sources of characters pass them on.
enum class FrameOrder : uint8_t { Controls, Input, Scheduler, Mover, Default };

/// A piece of behaviour on a scene object. Override the hooks that you need; a per-frame hook that is not overridden
/// costs nothing. `Object()` is not yet there in the constructor: begin in `OnCreate`.
class Component : public Referable {
 public:
  SceneObject& Object() const { return *object_; }

  /// The component's own switch.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`: enabled, on an active object.
  bool Live() const { return live_; }

  /// Runs the routine up to its first wait, and on in later frames until the object is deactivated.
  /// On an inactive object nothing starts.
  TaskHandle StartRoutine(Routine routine);
  void StopRoutines();

  // The physics calls these on every component of both objects.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first step or frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`, and never during the engine's tear-down.
  virtual void OnDestroy() {}

  virtual void OnMessage(const Message& /*message*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  /// Asks for `OnMoved`.
  void WatchPose();
  /// The object's world pose has changed. Comes once until that pose is read again; take note, but read it later.
  virtual void OnMoved() {}

  virtual FrameOrder Order() const { return FrameOrder::Default; }

 private:
  friend class FrameLists;
  friend class Scene;
  friend class SceneObject;

  enum Hook : uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kAfterFrameHook = 4 };

  // Each of these takes the component off the list that called it, so an override must not call them.
  virtual void OnPhysicsStep() { unusedHooks_ |= kPhysicsStepHook; }
  virtual void OnFrame() { unusedHooks_ |= kFrameHook; }
  virtual void OnAfterFrame() { unusedHooks_ |= kAfterFrameHook; }

  void CreateIfDue();
  /// Calls `OnEnable` or `OnDisable` if the switches call for it.
  void UpdateLive();

  SceneObject* object_ = nullptr;
  std::vector<TaskHandle> routines_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  uint8_t unusedHooks_ = 0;
  uint8_t listedHooks_ = 0;
};

}  // namespace engine
