#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Base of the elements that a finger operates. They work at any time scale, and while the game is suspended.
class UiControl : public Component, public PointerListener {
 public:
  bool Interactable() const { return interactable_; }
  /// A control that is not interactable is dimmed and does nothing, but still covers what lies beneath it.
  void SetInteractable(bool interactable);

 private:
  bool interactable_ = true;
};

/// A plain button: it dips while pressed and acts the moment it is released.
class UiButton : public UiControl {
 public:
  Event<> onClick;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

/// A switch with one look for each state.
class UiToggle : public UiControl {
 public:
  Ref<SceneObject> onLook;
  Ref<SceneObject> offLook;
  Event<bool> onValueChanged;

  void SetOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override { ShowLook(); }

 private:
  void ShowLook();

  bool on_ = false;
};

}  // namespace engine
