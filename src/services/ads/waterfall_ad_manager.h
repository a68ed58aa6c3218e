#pragma once

#include "services/ads/ad_manager.h"

namespace services {

/// Loads a full-screen format from a list of units: each in turn until one fills, and again later when none does.
class WaterfallAdManager : public FullScreenAdManager {
 public:
  /// The first unit that has an advertisement ready, or null.
  const std::string* AdUnitReady() const;

 protected:
  /// Reads the list, once, from the remote text under `listKey`.
  WaterfallAdManager(providers::AdFormat format, const std::string& listKey);

  virtual bool MayLoad() const = 0;
  virtual void ReportLoaded(const std::string& network) = 0;
  virtual void ReportAllFailed(const providers::AdError& error) = 0;

  /// Starts a walk down the list at `index`, unless one is under way: its answer serves this call too.
  void Load(size_t index);
  /// Asks for the advertisement of `AdUnitReady`.
  void ShowReady();
  static AdsFailReason WhyNotReady();

  providers::AdEvents& events_;

 private:
  void Ask(size_t index);
  void OnLoaded(const providers::AdInfo& ad);
  void OnLoadFailed(const providers::AdInfo& ad, const providers::AdError& error);

  providers::AdFormat format_;
  std::vector<std::string> AdUnitIds;
  bool walking_ = false;  ///< A unit has been asked for and has not answered.
};

}  // namespace services
