#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_graphic.h"
#include "game/player/interfaces.h"
#include "widgets/buttons/hold_button.h"
#include "widgets/screen_ui.h"

namespace game {

class JoystickCustom;
class PlayerControl;

/// The prompt that floats over what the player can act on.
class TagInteractUI : public engine::Component {
 public:
  engine::Ref<engine::Text> showTxt;
  engine::Ref<engine::UiImage> interactImg;
  std::vector<engine::Picture> listSpr;  ///< One for each kind from `Catch` on.

  /// `None` leaves the icon as it was.
  void Prompt(std::string_view text, InteractUIType type);
};

/// The heads-up display: the home panel, with the prompt and the buttons that act on the player.
class InGameUI : public widgets::ScreenUI {
 public:
  engine::Ref<engine::SceneObject> mobibleLayout;  ///< Holds the touch controls.
  engine::Ref<TagInteractUI> tagInteractUI;
  engine::Ref<engine::SceneObject> buttonInteract;
  engine::Ref<engine::SceneObject> buttonDrop;
  engine::Ref<widgets::HoldButton> sellBtn;
  engine::Ref<engine::SceneObject> cheatBtn;
  engine::Ref<JoystickCustom> joystickCustom;

  void OnShow() override;
  void OnHide() override;

  void PromptInteract(std::string_view text, engine::Vec3 position, InteractUIType type);
  void CloseInteractUI();
  /// Does nothing until the tutorial is complete.
  void SetButtonDrop(bool active);

  // The buttons' actions.
  void Jump();
  void Interact();
  void Drop();
  void ShowCheat();

 private:
  void TakePlayer();
  void ShowDrop() { SetButtonDrop(true); }
  void HideDrop() { SetButtonDrop(false); }
  /// Null while there is no player.
  PlayerControl* Control() const;
  void Click(void (PlayerControl::*action)());

  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::Camera> mainCamera;
};

/// How every panel that is not modal closes.
void ShowHeadsUpDisplay();

}  // namespace game
