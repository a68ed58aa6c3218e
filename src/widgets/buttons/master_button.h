#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace widgets {

/// A button that sounds at once and acts 0.1 s of game time later. It never acts while the time scale is 0, nor if its
/// panel closes in between.
class DelayedButton : public engine::Component, public engine::PointerListener {
 public:
  using ButtonClickedEvent = engine::Event<>;

  float maxSize = 1.05f;
  float minSize = 0.95f;
  float duration = 0.1f;  ///< Seconds for each part of the press animation.
  bool interactable = true;
  bool isPopupAtStart = false;
  bool hasSound = true;

  ButtonClickedEvent& OnClick() { return onClick; }
  /// Plays the press animation.
  virtual void Popup() = 0;

  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void OnStart() override;
  void OnDisable() override;
  virtual void PlayClickSound() = 0;

 private:
  engine::Routine RaiseClickLater();

  ButtonClickedEvent onClick;
};

/// The game's button: it wobbles and clicks.
class MasterButton : public DelayedButton {
 public:
  void Popup() override;

 protected:
  void PlayClickSound() override;
};

/// The button of the maker's library, which only logs where the game's wobbles and clicks.
class CustomButton : public DelayedButton {
 public:
  void Popup() override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 protected:
  void PlayClickSound() override;
};

}  // namespace widgets
