#pragma once

#include "services/ads/ad_manager.h"

namespace services {

/// What the formats that stay on screen share: a few reloads after a failure.
class SmallAdManager : public AdManager {
 protected:
  /// Calls `Reload` after two seconds, at most four times in a row.
  void CheckReloadAd() {
    constexpr int kMostReloads = 4;
    constexpr float kReloadDelay = 2;
    if (++_retryLoadBanner <= kMostReloads) After(kReloadDelay, [this] { Reload(); });
  }
  virtual void Reload() = 0;

  int _retryLoadBanner = 0;  ///< Failures since the last load that worked.
};

}  // namespace services
