/*
 * Shows a zone name in the colours of its rarity and runs a countdown whose last step calls the
 * caller's action. While the component is enabled it observes the player's death, which blanks the
 * zone name.
 */
#include "game/hud/sub_ui.h"

#include "foundation/events/observer.h"
#include "foundation/timers/time_manager.h"
#include "game/labels.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;

void SubUI::OnCreate() { foundation::ClaimSlot(Instance, *this); }
void SubUI::OnEnable() {
  Observer::Instance().AddObserver(ObserverKey::PlayerDead, {this, &SubUI::CancelNameTextZone});
}
void SubUI::OnDisable() {
  Observer::Instance().RemoveObserver(ObserverKey::PlayerDead, {this, &SubUI::CancelNameTextZone});
}

void SubUI::SetNameTextZone(catalog::BrainrotRarity rarity) { ShowRarity(*nameZoneText, rarity, *colorRarityData); }

void SubUI::SetCountDownText(std::function<void()> onAction, int seconds) {
  const auto show = [this](int left) { countDownText->SetText(std::to_string(left)); };
  countDownText->Object().SetActive(true);
  // Puts the starting number up at once, so the label never shows the end of an earlier countdown.
  show(seconds);
  cancellationToken =
      foundation::TimeManager::Global->StartCountdown(*this, seconds, show, [this, onAction = std::move(onAction)] {
        // The action may be empty; the text is hidden and the handle cancelled either way.
        if (onAction) onAction();
        StopCountDown();
      });
}

void SubUI::StopCountDown() {
  countDownText->Object().SetActive(false);
  cancellationToken.Cancel();
}

}  // namespace game
