#pragma once

#include "services/ads/smart_banner_ad_manager.h"

namespace services {

/// The medium rectangle: from the mediation, or from the direct network when the settings say so.
class MRecAdManager : public SmartBannerAdManager, public foundation::PlainSingleton<MRecAdManager> {
 public:
  MRecAdManager();

  void LoadAd(PositionADS position, bool displayOnLoad, engine::Color color) override;
  void DisplayAd() override;
  void HideAd() override;
  void DestroyAd() override;
  void ChangeAdPosition(PositionADS position) override;

 private:
  void CreateView(PositionADS position);

  const bool direct_ = sdkConfigSetting.UseAdmobMRec;
  std::unique_ptr<providers::BannerView> bannerView;
};

}  // namespace services
