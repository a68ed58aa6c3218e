#pragma once

#include "foundation/singletons/singleton.h"
#include "services/ads/small_ad_manager.h"

namespace services {

/// A banner or a medium rectangle of the mediation. While its switch is off it only hides and destroys.
class SmartBannerAdManager : public SmallAdManager {
 public:
  bool IsShowingAds = false;

  const std::string& GetKeyRemoteEnable() const override;
  std::string_view GetTag() const { return IsBanner ? "Banner" : "MRec"; }

  /// `color` is the background, which only a banner has.
  virtual void LoadAd(PositionADS position, bool displayOnLoad, engine::Color color);
  virtual void DisplayAd();
  virtual void HideAd();
  virtual void DestroyAd();
  virtual void ChangeAdPosition(PositionADS position);
  PositionADS GetCurrentPosition() const { return _oldPositionADS; }

 protected:
  void InitAd(const std::string& adUnitId, bool isBanner, bool isAdmobNetwork);

  void OnLoaded(const std::string& network);
  void OnLoadFailed(const std::string& errorCode);
  void OnClicked(const std::string& network);

  std::string AdUnitId;
  PositionADS _oldPositionADS = PositionADS::BottomCenter;

 private:
  /// A banner comes back visible, a rectangle hidden.
  void Reload() override { LoadAd(_oldPositionADS, IsBanner, engine::kClear); }
  providers::AdFormat Format() const { return IsBanner ? providers::AdFormat::Banner : providers::AdFormat::Rectangle; }
  void SetShown(bool shown);

  bool IsBanner = true;
};

class BannerAdManager : public SmartBannerAdManager, public foundation::PlainSingleton<BannerAdManager> {
 public:
  BannerAdManager() { InitAd(sdkConfigSetting.BannerMaxAdUnitId, true, false); }
};

}  // namespace services
