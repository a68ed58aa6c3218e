/*
 * Connects the home panel's prompt and buttons to the player. OnShow resets the panel, takes the
 * current player and subscribes to the topics that replace the player or toggle the drop button;
 * OnHide undoes the subscriptions. Button presses reach the player's control through Click, apart
 * from Jump, which is sent as a message.
 */
#include "game/hud/in_game_ui.h"

#include "character/controllers/input_messages.h"
#include "engine/ui/ui_rect.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"
#include "game/bases/game_control.h"
#include "game/controls/joystick_custom.h"
#include "game/panels/cheat_ui.h"
#include "game/player/player_control.h"
#include "widgets/master_ui.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;

void ShowHeadsUpDisplay() { widgets::MasterUI::Global->Show<InGameUI>(); }

void TagInteractUI::Prompt(std::string_view text, InteractUIType type) {
  showTxt->SetText(text);
  // The pictures start at the kind after None, hence the - 1: the kind with value 1 uses picture
  // 0.
  if (type != InteractUIType::None) interactImg->picture = listSpr.at(static_cast<size_t>(type) - 1);
}

void InGameUI::OnShow() {
  cheatBtn->SetActive(false);
  ScreenUI::OnShow();
  CloseInteractUI();
  joystickCustom->Object().SetActive(true);
  mainCamera = engine::Camera::Main();
  TakePlayer();
  // The carry topics go unheard while the panel is hidden, so a drop button left over from an
  // earlier carry is cleared here.
  if (!Control() || !Control()->GetCarry()) HideDrop();

  // Removing first leaves a single handler even if the panel is shown twice without being hidden,
  // so one hold does not interact twice.
  sellBtn->onHoldComplete.Remove(this, &InGameUI::Interact);
  sellBtn->onHoldComplete.Add(this, &InGameUI::Interact);
  Observer& bus = Observer::Instance();
  bus.AddObserver(kPlayerInitTopic, {this, &InGameUI::TakePlayer});
  bus.AddObserver(ObserverKey::CarryWorldBrainrot, {this, &InGameUI::ShowDrop});
  bus.AddObserver(ObserverKey::StopCarryWorldBrainrot, {this, &InGameUI::HideDrop});
}

void InGameUI::OnHide() {
  sellBtn->onHoldComplete.Remove(this, &InGameUI::Interact);
  Observer& bus = Observer::Instance();
  bus.RemoveObserver(kPlayerInitTopic, {this, &InGameUI::TakePlayer});
  bus.RemoveObserver(ObserverKey::CarryWorldBrainrot, {this, &InGameUI::ShowDrop});
  bus.RemoveObserver(ObserverKey::StopCarryWorldBrainrot, {this, &InGameUI::HideDrop});
  // Lets go of the stick, so that the player does not keep walking on the last push.
  joystickCustom->ResetJoystick();
}

void InGameUI::TakePlayer() { player = GameControl::Global->Player; }
PlayerControl* InGameUI::Control() const { return player ? player->Get<PlayerControl>() : nullptr; }

void InGameUI::PromptInteract(std::string_view text, engine::Vec3 position, InteractUIType type) {
  const auto onScreen = mainCamera->WorldToScreen(position + engine::kUp);
  // Without a screen position the tag is hidden, but the buttons below are still chosen, so the
  // player can act on something out of view.
  tagInteractUI->Object().SetActive(onScreen.has_value());
  if (onScreen) engine::UiRect::Of(tagInteractUI->Object()).SetScreenPosition(*onScreen);
  // The two buttons exclude each other: selling needs a completed hold on sellBtn, and the other
  // kinds use the plain button.
  buttonInteract->SetActive(type != InteractUIType::Sell);
  sellBtn->Object().SetActive(type == InteractUIType::Sell);
  tagInteractUI->Prompt(text, type);
}

void InGameUI::CloseInteractUI() {
  if (tagInteractUI) tagInteractUI->Object().SetActive(false);
  if (buttonInteract) buttonInteract->SetActive(false);
  if (sellBtn) sellBtn->Object().SetActive(false);
}

void InGameUI::SetButtonDrop(bool active) {
  // This holds for hiding as well: before the tutorial is complete the button keeps whatever state
  // it has.
  if (foundation::SaveDataManager::Global->IsCompleteTutorial()) buttonDrop->SetActive(active);
}

void InGameUI::Jump() {
  if (player) player->Send(character::messages::kJump, true);
}

void InGameUI::Interact() { Click(&PlayerControl::InteractMobile); }
void InGameUI::Drop() { Click(&PlayerControl::OnDrop); }
void InGameUI::ShowCheat() { widgets::MasterUI::Global->Show<CheatUI>(); }

void InGameUI::Click(void (PlayerControl::*action)()) {
  // Checked before the sound, so that a press without a player stays silent.
  if (!Control()) return;
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Click);
  (Control()->*action)();
}

}  // namespace game
