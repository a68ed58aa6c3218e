#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text_field.h"
#include "widgets/screen_ui.h"

namespace game {

/// The debug panel. A field that does not hold a usable number changes nothing.
class CheatUI : public widgets::ScreenUI {
 public:
  engine::Ref<engine::UiTextField> speedField, moneyField;
  engine::Ref<engine::SceneObject> brainrotCheatUI;

  /// Also brings back an interface that was turned off.
  void OnShow() override;

  void CheatSpeed();
  /// A negative amount takes money away.
  void CheatMoney();
  void CheatSkin();
  void CheatBrainrot() { brainrotCheatUI->SetActive(true); }
  /// Makes the panels invisible and hides the banner.
  void TurnOffUI();

 private:
  void ToggleColor(bool isOn);

  engine::Ref<engine::SceneObject> canvas;
};

/// Opens the debug panel on F1. It is only in the scene when cheats were asked for.
class CheatKey : public engine::Component {
 protected:
  void OnFrame() override;
};

}  // namespace game
