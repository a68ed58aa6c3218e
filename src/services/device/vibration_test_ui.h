#pragma once

#include "engine/ui/ui_control.h"

namespace services {

/// Binds the controls of a debug screen to the `VibrationService`.
class VibrationTestUI : public engine::Component {
 public:
  engine::Ref<engine::UiButton> lightButton, mediumButton, heavyButton, patternButton;
  engine::Ref<engine::UiToggle> enableToggle;

 protected:
  void OnStart() override;
};

}  // namespace services
