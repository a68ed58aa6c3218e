#include "services/ads/rewarded_ad_manager.h"

#include "foundation/tools/tool_utils.h"

namespace services {
namespace {

constexpr int kRewardChecks = 20;
constexpr float kRewardCheckInterval = 0.1f;

}  // namespace

RewardedAdManager::RewardedAdManager()
    : WaterfallAdManager(providers::AdFormat::Rewarded, RemoteKeys().KeyListRewardedId) {
  events_.displayed.Add(this, &RewardedAdManager::OnDisplayed);
  events_.displayFailed.Add(this, &RewardedAdManager::OnDisplayFailed);
  events_.clicked.Add(this, &RewardedAdManager::OnClicked);
  events_.rewardEarned.Add(this, &RewardedAdManager::OnRewardEarned);
  events_.hidden.Add(this, &RewardedAdManager::OnHidden);
}

void RewardedAdManager::ShowRewarded(std::function<void(RewardedState)> rewardedAction, const std::string& type) {
  if (!rewardedAction) rewardedAction = [](RewardedState) {};
  if (OnRewardedAction) return rewardedAction(RewardedState::NotAvailable);
  _rewardedType = type;
  OnRewardedAction = std::move(rewardedAction);
  if (!IsEnableRewardAds()) return Answer(RewardedState::NotAvailable);

  eventTrackingService.RewardClickToShow(type);
  if (foundation::ToolUtils::IsInternetAvailable() && AdUnitReady()) {
    _isRewardedAds = false;
    return ShowReady();
  }
  Load(0);
  eventTrackingService.RewardNotReady(type, WhyNotReady());
  Answer(RewardedState::NotAvailable);
}

void RewardedAdManager::OnDisplayed(const providers::AdInfo& ad) {
  eventTrackingService.RewardShow(_rewardedType, ad.network);
  MarkShowing();
}

void RewardedAdManager::OnDisplayFailed(const providers::AdInfo& ad, const providers::AdError& error) {
  eventTrackingService.RewardShowFail(_rewardedType, error.code, ad.network);
  ClearShowingSoon();
  Answer(RewardedState::NotAvailable);
  Load(0);
}

void RewardedAdManager::OnRewardEarned(const providers::AdInfo& ad) {
  _isRewardedAds = true;
  eventTrackingService.RewardComplete(_rewardedType, ad.network);
}

void RewardedAdManager::OnHidden() {
  Load(0);
  engine::StartTask(*this, CheckReward());
  ClearShowingSoon();
}

engine::Routine RewardedAdManager::CheckReward() {
  for (int check = 0; check < kRewardChecks; ++check) {
    co_await engine::Seconds{kRewardCheckInterval};
    if (!_isRewardedAds) continue;
    RestartInterstitialInterval();
    Answer(RewardedState::Completed);
    co_return;
  }
  const std::string skipped = _rewardedType;  // The answer may make the next request.
  Answer(RewardedState::Skip);
  eventTrackingService.RewardSkip(skipped);
}

void RewardedAdManager::Answer(RewardedState state) {
  if (const auto action = std::exchange(OnRewardedAction, nullptr)) action(state);
}

}  // namespace services
