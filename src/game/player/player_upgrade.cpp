/*
 * Turns saved speed and jump levels into the two movement bonuses, and adapts animation speed and
 * field of view to the run. The bonuses are computed once at start and again on each upgrade or
 * slow-mode event, while the animation and the view are refreshed every frame because they also
 * depend on the current move input. Slow mode swaps the saved levels for the base ones and also
 * counts as not running.
 */
#include "game/player/player_upgrade.h"

#include "engine/core/damping.h"
#include "engine/core/time.h"
#include "foundation/save/save_data_manager.h"

namespace game {
namespace {

using catalog::UpgradeType;
using foundation::Observer;
using foundation::ObserverKey;
using foundation::SaveDataManager;

constexpr float kStandingInput = 0.1f;

}  // namespace

// Computes both bonuses before subscribing, since the observers only report later changes.
void PlayerUpgrade::OnStart() {
  CheckSpeed();
  CheckJump();
  Observer& bus = Observer::Instance();
  bus.AddObserver(ObserverKey::UpgradeSpeedKey, {this, &PlayerUpgrade::CheckSpeed});
  bus.AddObserver(ObserverKey::UpgradeJumpKey, {this, &PlayerUpgrade::CheckJump});
  bus.AddObserver(ObserverKey::UpgradeSlowModeKey, {this, &PlayerUpgrade::OnSlowModeChanged});
}

void PlayerUpgrade::OnFrame() {
  CheckAnimationSpeed();
  UpdateFOV();
}

void PlayerUpgrade::CheckSpeed() {
  const int level = IsSlowMode ? BaseLevel(UpgradeType::Speed) : SaveDataManager::Global->GetLevelSpeed();
  speedValue_ = upgradeDataSO->GetValueFixed(UpgradeType::Speed, level);
  CheckAnimationSpeed();
}

void PlayerUpgrade::CheckJump() {
  const int level = IsSlowMode ? BaseLevel(UpgradeType::Jump) : SaveDataManager::Global->GetLevelJump();
  jumpValue_ = upgradeDataSO->GetValue(UpgradeType::Jump, level);
}

void PlayerUpgrade::OnSlowModeChanged(const Observer::Data& data) {
  // A payload that holds no bool turns slow mode off.
  const bool* on = std::get_if<bool>(&data);
  IsSlowMode = on && *on;
  CheckSpeed();
  CheckJump();
}

bool PlayerUpgrade::IsRunningFreely() const {
  return !IsSlowMode && glm::length(playerController->Move) > kStandingInput;
}

void PlayerUpgrade::CheckAnimationSpeed() {
  if (!animator || !playerController) return;
  if (!IsRunningFreely()) {
    animator->speed = 1;
    return;
  }
  const float progress =
      engine::InverseLerp(BaseLevel(UpgradeType::Speed), maxSpeedLevel, SaveDataManager::Global->GetLevelSpeed());
  // The cap applies after the curve. With the default limits, a curve value of 0.1 gives 20.9,
  // while 0.2 gives 40.8 and is cut to 25.
  currentAnimSpeed = std::min(engine::Lerp(1.0f, maxAnimSpeed, animSpeedCurve.Evaluate(progress)), maxAnimSpeedReach);
  animator->speed = currentAnimSpeed;
}

void PlayerUpgrade::UpdateFOV() {
  if (!playerController) return;
  const int level = SaveDataManager::Global->GetLevelSpeed();
  float target = defaultFOV;
  // With the default thresholds, levels 50 to 100 use runFOV and 101 is the first to use runFOV2.
  if (IsRunningFreely() && level >= levelFOV) target = level > levelFOV2 ? runFOV2 : runFOV;
  playerCamera->fieldOfView = engine::SmoothDamp(playerCamera->fieldOfView, target, currentFOVVelocity,
                                                 fovTransitionSpeed, engine::Time().delta);
}

}  // namespace game
