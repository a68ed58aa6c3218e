/*
 * Entering starts a countdown whose end runs the virtual `OnCountDownEnd`; leaving or dying goes
 * through the virtual `OnExitZone`, which cancels it and restores the resting label. The VIP door
 * builds on both hooks, asking for an advertisement at the end and closing the door on exit.
 */
#include "game/zones/trigger_with_count_down.h"

#include "foundation/timers/time_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/bases/game_control.h"
#include "game/hud/sub_ui.h"
#include "game/player/player_control.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;

void TriggerWithCountDown::OnEnable() {
  Observer::Instance().AddObserver(ObserverKey::PlayerDead, {this, &TriggerWithCountDown::OnExitZone});
}
void TriggerWithCountDown::OnDisable() {
  Observer::Instance().RemoveObserver(ObserverKey::PlayerDead, {this, &TriggerWithCountDown::OnExitZone});
}

void TriggerWithCountDown::OnPlayerEnter() {
  SetCountDownText([this] { OnCountDownEnd(); }, countDownTime);
}

void TriggerWithCountDown::OnPlayerExit() {
  OnExitZone();
  SubUI::Instance->StopCountDown();
}

void TriggerWithCountDown::SetCountDownText(std::function<void()> action, int seconds) {
  countDownZone->SetActive(true);
  UpdateTextCoundDown(seconds);
  const auto onTick = [this](int left) { UpdateTextCoundDown(left); };
  cancellationToken =
      foundation::TimeManager::Global->StartCountdown(*this, seconds, onTick, [this, action = std::move(action)] {
        // The action runs first; only then is the label hidden and the handle cancelled.
        if (action) action();
        StopCountDown();
      });
}

void TriggerWithCountDown::StopCountDown() {
  countDownZone->SetActive(false);
  cancellationToken.Cancel();
}

void TriggerWithCountDown::OnCountDownEnd() { widgets::ToastUIScript::ShowToast("Count Down End"); }

void TriggerWithCountDown::OnExitZone() {
  StopCountDown();
  // `StopCountDown` has just hidden the label's holder, so it is shown again to carry the resting
  // text.
  countDownZone->SetActive(true);
  countDownText->SetText("Vip");
}

void TriggerVipDoor::OnCountDownEnd() {
  ShowADSManager::Instance->ShowReward("Reward Vip Door", {this, &TriggerVipDoor::Open});
}

void TriggerVipDoor::Open() {
  // The reward comes through a callback, by which time the player may have left. A death calls
  // `OnExitZone` without clearing `isPlayerInside`, so the hit check is needed too.
  if (IsPlayerInside() && !IsHitPlayer(*GameControl::Global->Player)) doorObject->SetActive(false);
}

void TriggerVipDoor::OnExitZone() {
  TriggerWithCountDown::OnExitZone();
  doorObject->SetActive(true);
}

}  // namespace game
