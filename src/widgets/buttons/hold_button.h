#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_graphic.h"

namespace widgets {

/// A button that acts once, after a finger has stayed on it for a while.
class HoldButton : public engine::Component, public engine::PointerListener {
 public:
  float holdTime = 0.5f;  ///< Seconds of game time.
  engine::Ref<engine::UiGraphic> progress;
  engine::Event<> onHoldComplete;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent&) override { Reset(); }
  void OnPointerExit(const engine::PointerEvent&) override { Reset(); }

 protected:
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnFrame() override;

 private:
  void Reset();

  double timer = 0;  ///< Seconds held so far.
  bool isHolding = false;
};

}  // namespace widgets
