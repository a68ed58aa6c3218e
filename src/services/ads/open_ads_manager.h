#pragma once

#include "foundation/singletons/singleton.h"
#include "services/ads/ad_manager.h"

namespace services {

/// Whether this run is an installation's first, as it stood before anything cleared the preference.
bool BeganAsFirstOpen();

/// Holds the advertisement that greets the player at the start and on a return to the game.
class OpenAdsManager : public FullScreenAdManager, public foundation::PlainSingleton<OpenAdsManager> {
 public:
  OpenAdsState openAdsState = OpenAdsState::Loading;
  bool DontShowOpenAds = false;  ///< Drops the next display request, once.

  const std::string& GetKeyRemoteEnable() const override { return RemoteKeys().KeyShowOpenAdsAdmob; }

  /// The start-up rule: greet the player if the switches allow it, or else load one for a later return.
  void LoadAndShowOnOpenAdsIfAvailable();
  void LoadAds(bool displayOnLoad);
  /// With none held, this only starts a load.
  void DisplayAds(bool triggerAdsInterval);
  bool IsEnableByResumeAds() const;

 private:
  engine::Routine Load();
  void OnPaid(const providers::AdValue& value) { eventTrackingService.OpenAdPaidEvent(value, shown_->Response()); }
  void OnClosed();
  void OnEnded();

  std::shared_ptr<providers::AppOpenAd> _ad;     ///< Loaded and not yet shown.
  std::shared_ptr<providers::AppOpenAd> shown_;  ///< Apart from `_ad`, so that a load cannot make us miss its end.
  bool TriggerAdsInterval = true;                ///< Its close restarts the interstitial interval.
  engine::TaskHandle loading_;                   ///< Whoever asks meanwhile is served by its answer.
  bool displayOnLoad_ = false;                   ///< Whether any of them wants it shown at once.
};

}  // namespace services
