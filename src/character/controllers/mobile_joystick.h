#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace character {

/// A proportional touch stick that sends the player its move or its look input in every frame.
class MobileJoystick : public engine::Component, public engine::PointerListener {
 public:
  engine::Ref<engine::SceneObject> player;  ///< When left empty, the object tagged "Player".
  float m_MoveRange = 100;                  ///< How far the handle travels, in radii of the background.
  bool IsCameraJoystick = false;
  bool InvertX = false;
  bool InvertY = false;
  engine::Ref<engine::UiRect> m_BackgroundRect;
  engine::Ref<engine::UiRect> m_HandleStickRect;

  void OnPointerDown(const engine::PointerEvent& event) override { OnPointerDrag(event); }
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { PointAt(engine::Vec2(0)); }
  bool FollowsDrags() const override { return true; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  engine::FrameOrder Order() const override { return engine::FrameOrder::Controls; }
  void OnFrame() override;

 private:
  void PointAt(engine::Vec2 point);

  engine::Ref<engine::Canvas> m_Canvas;
  engine::Vec2 targetPoint{0};  ///< Within the unit circle.
};

}  // namespace character
