#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// The display's side buttons, and the slow-mode switch that appears once the player is fast enough to want it.
class otherBtnUI : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ToggleSlow;
  engine::Ref<engine::SceneObject> ToggleSlowModeOn, ToggleSlowModeOff;  ///< Its two looks.
  int levelToToggleSlow = 0;                                             ///< Any bought jump level shows it too.

  void ShowSettingUI();
  void RebirthBtn();
  void SkinBtn();
  void ToggleMode() { SetMode(!isSlowMode); }

  void SetMode(bool enabled);
  /// Slow mode is forced off while the switch is hidden.
  void CheckShowToggleSlow();

 protected:
  void OnStart() override;

 private:
  void ShowLook();

  bool isSlowMode = false;
};

}  // namespace game
