#pragma once

#include "foundation/singletons/singleton.h"
#include "services/ads/waterfall_ad_manager.h"

namespace services {

/// Shows rewarded advertisements and tells whether the reward was earned.
class RewardedAdManager : public WaterfallAdManager, public foundation::PlainSingleton<RewardedAdManager> {
 public:
  RewardedAdManager();

  const std::string& GetKeyRemoteEnable() const override { return RemoteKeys().KeyRewardedEnabled; }

  void LoadRewardedAd(int index) { Load(index); }
  /// Answers exactly once. While another request is open the answer is `NotAvailable`.
  void ShowRewarded(std::function<void(RewardedState)> rewardedAction, const std::string& type);

 private:
  bool MayLoad() const override { return IsEnableRewardAds(); }
  void ReportLoaded(const std::string& network) override { eventTrackingService.RewardReady(network); }
  void ReportAllFailed(const providers::AdError& error) override {
    eventTrackingService.RewardedLoadFailed(error.code, error.message);
  }

  void OnDisplayed(const providers::AdInfo& ad);
  void OnDisplayFailed(const providers::AdInfo& ad, const providers::AdError& error);
  void OnClicked(const providers::AdInfo& ad) { eventTrackingService.RewardClick(_rewardedType, ad.network); }
  void OnRewardEarned(const providers::AdInfo& ad);
  void OnHidden();

  /// The reward may be reported up to two seconds after the close.
  engine::Routine CheckReward();
  void Answer(RewardedState state);

  std::string _rewardedType;
  bool _isRewardedAds = false;
  std::function<void(RewardedState)> OnRewardedAction;  ///< Set exactly while a request is open.
};

}  // namespace services
