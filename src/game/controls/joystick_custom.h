#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "game/controls/player_input_source.h"

namespace game {

/// The move stick. Its own element is the area that takes the finger; lengths are in canvas units.
class JoystickCustom : public PlayerInputSource, public engine::PointerListener {
 public:
  enum class JoystickMode {
    Fixed,
    Dynamic,  ///< The base jumps to wherever the finger lands.
  };

  engine::Ref<engine::UiRect> joystickBase;    ///< With its pivot at its centre.
  engine::Ref<engine::UiRect> joystickHandle;  ///< Centred in the base.
  float handleRange = 100;
  JoystickMode mode = JoystickMode::Fixed;
  bool isMaxValue = true;  ///< Any push beyond a small dead zone counts as a full one.

  engine::Vec2 Input() const { return inputVector; }
  float Magnitude() const { return glm::length(inputVector); }
  bool IsMaxInput() const;

  void ResetJoystick();
  void SetMode(JoystickMode newMode);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { ResetJoystick(); }
  bool FollowsDrags() const override { return true; }

 protected:
  void OnStart() override;
  void OnDisable() override { ResetJoystick(); }
  engine::FrameOrder Order() const override { return engine::FrameOrder::Controls; }
  void OnFrame() override;

 private:
  void Push(engine::Vec2 input);

  engine::Vec2 inputVector{0};
  engine::Vec2 startBasePos{0};
};

}  // namespace game
