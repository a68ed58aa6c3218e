#pragma once

#include <functional>

#include "engine/core/color.h"
#include "foundation/singletons/singleton.h"
#include "services/ads/ad_types.h"

namespace services {

/// The only door to advertisements. Until the mediation is initialised, loads wait for it, requests to display, hide,
/// move or destroy are dropped, and requests to show are answered at once. Every show is answered exactly once.
class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void InitAdService() = 0;

  virtual void LoadBanner(PositionADS position, bool displayOnLoad, engine::Color color) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void ChangePositionBanner(PositionADS position) = 0;
  virtual PositionADS GetPositionBanner() = 0;
  virtual bool IsBannerClicked() = 0;
  virtual void ResetBannerClicked() = 0;

  virtual void LoadMrec(PositionADS position, bool displayOnLoad) = 0;
  virtual void DisplayMRec() = 0;
  virtual void HideMRec() = 0;
  virtual bool IsMrecShowing() = 0;
  virtual void DestroyMRec() = 0;
  virtual void ChangePositionMRec(PositionADS position) = 0;
  virtual PositionADS GetPositionMRec() = 0;

  virtual void LoadCollapsible(PositionADS position, bool displayOnLoad) = 0;
  virtual void DisplayCollapsible() = 0;
  virtual void HideCollapsible() = 0;

  virtual void LoadInters() = 0;
  virtual void ShowInter(const std::string& intersSource, std::function<void()> completeAction) = 0;
  virtual bool IsAvailableInter() = 0;

  virtual void LoadReward() = 0;
  virtual void ShowReward(const std::string& rewardedType, std::function<void(RewardedState)> rewardedAction) = 0;
  virtual bool IsAvailableRewarded() = 0;

  virtual void LoadAndShowOnOpenAdsIfAvailable() = 0;
  virtual void DontShowOpenAds() = 0;
  virtual bool IsOpenAdsLoading() = 0;
};

/// Starts the mediation and forwards each request to the manager of its format.
class AdService : public foundation::Singleton<AdService>, public IAdService {
 public:
  static inline engine::Ref<IAdService> instance;

  /// A banner or rectangle was tapped, so the next return to the game is from its advertiser.
  static bool& isBannerClick();

  void InitAdService() override;

  void LoadBanner(PositionADS position, bool displayOnLoad, engine::Color color) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void ChangePositionBanner(PositionADS position) override;
  PositionADS GetPositionBanner() override;
  bool IsBannerClicked() override;
  void ResetBannerClicked() override;

  void LoadMrec(PositionADS position, bool displayOnLoad) override;
  void DisplayMRec() override;
  void HideMRec() override;
  bool IsMrecShowing() override;
  void DestroyMRec() override;
  void ChangePositionMRec(PositionADS position) override;
  PositionADS GetPositionMRec() override;

  void LoadCollapsible(PositionADS position, bool displayOnLoad) override;
  void DisplayCollapsible() override;
  void HideCollapsible() override;

  void LoadInters() override;
  void ShowInter(const std::string& intersSource, std::function<void()> completeAction) override;
  bool IsAvailableInter() override;

  void LoadReward() override;
  void ShowReward(const std::string& rewardedType, std::function<void(RewardedState)> rewardedAction) override;
  bool IsAvailableRewarded() override;

  void LoadAndShowOnOpenAdsIfAvailable() override;
  void DontShowOpenAds() override;
  bool IsOpenAdsLoading() override;

 protected:
  void Initial() override { instance = this; }

 private:
  engine::Routine Initialise();
  void AfterInitialisation(std::function<void()> action) { StartRoutine(WaitAndCall(std::move(action))); }
  engine::Routine WaitAndCall(std::function<void()> action);

  bool _isFinishInitialized = false;
};

}  // namespace services
