/*
 * Runs one rewarded request at a time, from ShowRewarded to the Answer that closes it. A request
 * that cannot be shown is answered at once; otherwise the mediation's events carry it on, and
 * after the close CheckReward waits for the reward before it decides between Completed and Skip.
 * The stored callback doubles as the mark of an open request.
 */
#include "services/ads/rewarded_ad_manager.h"

#include "engine/core/time.h"
#include "foundation/tools/tool_utils.h"

namespace services {
namespace {

constexpr int kRewardChecks = 20;
constexpr double kRewardCheckInterval = 0.1;  ///< Seconds of game time.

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
  // An empty callback would leave OnRewardedAction empty too, and the request would not count as
  // open.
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
  // The request stays open while the checks run, so a new ShowRewarded is turned away and cannot
  // reset _isRewardedAds under them.
  engine::StartTask(*this, CheckReward());
  ClearShowingSoon();
}

// The checks keep to their marks from the close, so that no frame's overshoot makes the window longer.
engine::Routine RewardedAdManager::CheckReward() {
  double sinceClose = 0;
  for (int check = 1; check <= kRewardChecks; ++check) {
    // With frames of 0.25 seconds, the first frame covers the checks at 0.1 and 0.2, and the one
    // at 0.3 waits for the second frame. The last check falls at 20 * 0.1 = 2 seconds.
    while (!engine::HasReached(sinceClose, check * kRewardCheckInterval)) {
      co_await engine::NextFrame{};
      sinceClose += engine::Time().delta;
    }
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
  // The member is emptied before the call, so the callback may itself open the next request.
  if (const auto action = std::exchange(OnRewardedAction, nullptr)) action(state);
}

}  // namespace services
