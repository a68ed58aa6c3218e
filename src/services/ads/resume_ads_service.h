#pragma once

#include <functional>

#include "foundation/singletons/singleton.h"

namespace services {

class IResumeAdsService {
 public:
  virtual ~IResumeAdsService() = default;

  /// Spares the player the next resume advertisement, once.
  virtual void SetDontShowResumeAds() = 0;
  /// `observer` gets true before a resume interstitial and false after it.
  virtual void SetStateResumeAds(std::function<void(bool)> observer) = 0;
};

/// Shows an advertisement when the player comes back to the game, unless it was an advertisement that took them away.
class ResumeAdsService : public foundation::Singleton<ResumeAdsService>, public IResumeAdsService {
 public:
  static inline engine::Ref<IResumeAdsService> Instance;

  int TimeDelayShowLoadingResume = 500;  ///< Milliseconds between telling the observer and the interstitial.

  void SetDontShowResumeAds() override { DontShowResumeAds = true; }
  void SetStateResumeAds(std::function<void(bool)> observer) override { OnResumeAdsStateChange = std::move(observer); }

 protected:
  void Initial() override { Instance = this; }
  void OnStart() override;
  void OnAppPause(bool hasPause) override;

 private:
  engine::Routine ShowAfterReturn();
  engine::Routine ShowInterstitial();

  bool DontShowResumeAds = false;
  std::function<void(bool)> OnResumeAdsStateChange;
};

}  // namespace services
