/*
 * Writes saved levels, money and a spawn countdown into the display's texts. The two readouts of
 * saved values redraw when an upgrade or gold topic is announced, and once on being enabled; the
 * countdown is polled every frame. The save manager must exist before the first two are enabled.
 */
#include "game/hud/readouts.h"

#include <fmt/format.h>

#include "foundation/events/observer.h"
#include "foundation/save/save_data_manager.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/labels.h"
#include "game/spawners/brainrot_zone_spawner.h"

namespace game {
namespace {

using foundation::Observer;
using foundation::ObserverKey;
using foundation::SaveDataManager;

// Adding and removing observers both walk this list, so a topic added here is also unsubscribed.
constexpr std::array kInfoTopics{ObserverKey::UpgradeSpeedKey, ObserverKey::UpgradeJumpKey, ObserverKey::GoldKey};

}  // namespace

void ShowInforData::OnEnable() {
  for (const std::string_view topic : kInfoTopics)
    Observer::Instance().AddObserver(topic, {this, &ShowInforData::Refresh});
  // Changes made while this was disabled were not heard, so the texts are brought up to date now.
  Refresh();
}

void ShowInforData::OnDisable() {
  for (const std::string_view topic : kInfoTopics)
    Observer::Instance().RemoveObserver(topic, {this, &ShowInforData::Refresh});
}

void ShowInforData::Refresh() {
  const SaveDataManager& save = *SaveDataManager::Global;
  textSpeed->SetText(fmt::format("Speed: {0}", save.GetLevelSpeed()));
  textJump->SetText(fmt::format("Jump: {0}", save.GetLevelJump()));
  textCash->SetText("$" + ShortMoney(save.GetGold()));
}

void ShowInforData::Hackcash(float amount) { SaveDataManager::Global->AddGold(foundation::Money::WholePartOf(amount)); }

void RebirthText::OnEnable() {
  Observer::Instance().AddObserver(ObserverKey::UpgradeRebirthKey, {this, &RebirthText::Refresh});
  Refresh();
}

void RebirthText::OnDisable() {
  Observer::Instance().RemoveObserver(ObserverKey::UpgradeRebirthKey, {this, &RebirthText::Refresh});
}

void RebirthText::Refresh() {
  const int level = SaveDataManager::Global->GetLevelRebirth();
  // Each text is checked by itself, and upgradeDataSO is needed only when the value text is set.
  if (rebirthValueText) {
    rebirthValueText->SetText(
        fmt::format("x {0} cash", upgradeDataSO->GetValueFixed(catalog::UpgradeType::Rebirth, level)));
  }
  if (rebirthLevelText) rebirthLevelText->SetText(fmt::format("Level {0}", level));
}

void ShowTimeBrRemain::OnFrame() {
  if (BrainrotListManager::Instance)
    UpdateSpawnTimerUI(BrainrotListManager::Instance->CelesZoneSpawner->currentCountdown);
}

void ShowTimeBrRemain::UpdateSpawnTimerUI(float timeLeft) {
  constexpr float kHour = 3600;
  // Whole hours are dropped and fractions cut off: 3725.8 leaves 125 seconds, shown as 02:05. A
  // negative time counts as zero and shows 00:00.
  const auto seconds = static_cast<int>(std::fmod(std::max(timeLeft, 0.0f), kHour));
  text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace game
