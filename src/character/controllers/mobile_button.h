#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_graphic.h"

namespace character {

/// A touch button that sends one of the input messages to the player.
class MobileButton : public engine::Component, public engine::PointerListener {
 public:
  enum class InputButton { Jump, Roll, Crouch, Crawl, Zoom, Interact, Drop, Pause, Attack };

  InputButton Button = InputButton::Jump;
  engine::Ref<engine::SceneObject> player;  ///< When left empty, the object tagged "Player".
  engine::Ref<engine::UiGraphic> m_TargetGraphic;
  engine::Color NormalColor = engine::kWhite;
  engine::Color PressedColor = engine::kWhite;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Send();

  bool wasPressed = false;
  bool pressing = false;
};

}  // namespace character
