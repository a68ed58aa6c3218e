/*
 * Keeps an app-open advertisement loaded and shows it at the start or on a return. LoadAds starts
 * the Load routine, which stores its result in _ad and may go straight on to DisplayAds; there the
 * advertisement moves to shown_ until OnClosed or OnEnded. The end of a showing leads back to
 * LoadAds, as does a failed load after a delay.
 */
#include "services/ads/open_ads_manager.h"

namespace services {
namespace {

struct FirstOpen {
  bool atStart = foundation::PreferenceService::Instance()->IsFirstOpen();
};

}  // namespace

bool BeganAsFirstOpen() { return engine::Shared<FirstOpen>().atStart; }

void OpenAdsManager::LoadAndShowOnOpenAdsIfAvailable() {
  const bool tooEarly = BeganAsFirstOpen() && !remoteConfig.GetBool(RemoteKeys().KeyShowOpenAdsAdmobFirstOpen);
  if (IsEnableAds() && !tooEarly) return LoadAds(true);
  openAdsState = OpenAdsState::ShowFailed;
  if (IsEnableByResumeAds()) LoadAds(false);
}

bool OpenAdsManager::IsEnableByResumeAds() const {
  return IsEnableResumeAds() && remoteConfig.GetBool(RemoteKeys().KeyShowOpenAdsResume);
}

// A load that starts while a retry waits takes its place, so that failures never run two rounds of retries.
void OpenAdsManager::LoadAds(bool displayOnLoad) {
  displayOnLoad_ |= displayOnLoad;
  if (loading_) return;
  CancelRetry();
  // With no load under way the merged value is dropped, since a true left from an earlier load
  // would make this one show itself.
  displayOnLoad_ = displayOnLoad;
  loading_ = engine::StartTask(*this, Load());
}

engine::Routine OpenAdsManager::Load() {
  _ad.reset();
  _ad = co_await providers::Outside().directAds.LoadAppOpen(sdkConfigSetting.AdOpenAdmobAdUnitId);
  loading_ = {};
  if (!_ad) {
    openAdsState = OpenAdsState::ShowFailed;
    BackOff([this] { LoadAds(false); });
    co_return;
  }
  retryAttempt = 0;
  if (displayOnLoad_) DisplayAds(false);
}

void OpenAdsManager::DisplayAds(bool triggerAdsInterval) {
  // The exchange stands first, so a request uses up the flag even while another advertisement is
  // on screen.
  if (std::exchange(DontShowOpenAds, false) || shown_) return;
  if (!_ad) return LoadAds(false);

  MarkShowing();
  TriggerAdsInterval = triggerAdsInterval;
  shown_ = std::move(_ad);
  shown_->paid.Add(this, &OpenAdsManager::OnPaid);
  shown_->closed.Add(this, &OpenAdsManager::OnClosed);
  shown_->failed.Add(this, &OpenAdsManager::OnEnded);
  shown_->Show();
  openAdsState = OpenAdsState::ShowSuccess;
}

void OpenAdsManager::OnClosed() {
  if (TriggerAdsInterval) RestartInterstitialInterval();
  OnEnded();
}

void OpenAdsManager::OnEnded() {
  ClearShowingSoon();
  // OnPaid reads shown_, so its subscription goes before the pointer is cleared.
  shown_->paid.RemoveAll(this);
  shown_.reset();
  LoadAds(false);
}

}  // namespace services
