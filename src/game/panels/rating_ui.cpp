/*
 * Opens the rating panel at most once per stored flag, and sends the player to the store from it.
 */
#include "game/panels/rating_ui.h"

#include "engine/device/preferences.h"
#include "game/hud/in_game_ui.h"
#include "services/ads/resume_ads_service.h"
#include "services/config/remote_config.h"
#include "services/store/in_app_review_service.h"
#include "widgets/master_ui.h"

namespace game {

void RatingUI::OnRateButtonClicked() {
  // Comes before the store opens, because returning from there resumes the app.
  services::ResumeAdsService::Instance->SetDontShowResumeAds();
  services::InAppReviewService::instance->OpenStoreReview();
  Close();
}

void RatingUI::Close() { ShowHeadsUpDisplay(); }

bool RatingUIChecker::ShowCondition() {
  constexpr std::string_view kShownKey = "Popup_StarRating_Shown";
  engine::PreferenceStore& preferences = engine::Preferences();
  // A switch that is off leaves the flag unset, so the panel can still show later.
  if (preferences.GetInt(kShownKey) == 1 || !services::RemoteConfig().GetBool(configConstants->KeyRatingPopup))
    return false;
  preferences.SetInt(kShownKey, 1);
  // Written out before the panel opens, so closing the app on it does not bring it back.
  preferences.Flush();
  widgets::MasterUI::Global->Show<RatingUI>();
  return true;
}

}  // namespace game
