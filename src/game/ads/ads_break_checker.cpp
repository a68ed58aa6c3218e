/*
 * Counts tick time while the app is not paused and the remote switch is on. The break panel opens,
 * and the count restarts, once that count reaches the remote interval and IsDue's other conditions
 * hold.
 */
#include "game/ads/ads_break_checker.h"

#include "foundation/save/save_data_manager.h"
#include "foundation/timers/tick_manager.h"
#include "game/panels/ads_break_ui.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_service.h"
#include "widgets/master_ui.h"

namespace game {

void AdsBreakChecker::OnStart() {
  foundation::TickManager::OnTickUpdate().Add(this, &AdsBreakChecker::Tick);
  isActiving = services::RemoteConfig().GetBool(keyEnable);
  timeInteral = services::RemoteConfig().GetInteger(keyTime);
}

void AdsBreakChecker::Tick(float deltaTime) {
  if (isPaused || !isActiving) return;
  timer += deltaTime;
  if (!IsDue()) return;
  widgets::MasterUI::Global->Show<AdsBreakUI>();
  timer = 0;
}

bool AdsBreakChecker::IsDue() const {
  const auto interval = static_cast<double>(timeInteral);
  // The timer keeps growing while another condition fails, so a break held back by a dialog opens
  // soon after.
  return timer >= interval && services::FullScreenAdManager::SecondsSinceFullScreenAd() > interval &&
         !widgets::MasterUI::Global->IsShowDialog() && foundation::SaveDataManager::Global->IsCompleteTutorial() &&
         services::AdService::instance->IsAvailableInter();
}

}  // namespace game
