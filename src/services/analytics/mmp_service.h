#pragma once

#include "foundation/singletons/singleton.h"
#include "providers/attribution.h"
#include "services/analytics/event_params.h"

namespace services {

/// What is sent before a back end is ready is lost to that back end.
class IMMPService {
 public:
  enum class AdsMediation { Admob, IronSource, ApplovinMax };
  enum class AdsFormat { Banner, Interstitial, Rewarded };

  virtual ~IMMPService() = default;

  virtual void LogEvent(std::string_view eventName, const EventParams& eventParams) = 0;
  /// One paid impression.
  virtual void LogAdRevenue(const std::string& monetizationNetwork, AdsMediation mediationNetwork, double eventRevenue,
                            const std::string& revenueCurrency, AdsFormat adsFormat, const std::string& adUnitName,
                            const providers::TextMap& additionalParameters) = 0;
};

/// Starts the attribution and the second analytics service, and forwards events and revenue to both.
class MMPService : public foundation::Singleton<MMPService>, public IMMPService {
 public:
  static inline engine::Ref<IMMPService> instance;

  void LogEvent(std::string_view eventName, const EventParams& eventParams) override;
  void LogAdRevenue(const std::string& monetizationNetwork, AdsMediation mediationNetwork, double eventRevenue,
                    const std::string& revenueCurrency, AdsFormat adsFormat, const std::string& adUnitName,
                    const providers::TextMap& additionalParameters) override;

 protected:
  void Initial() override;
};

}  // namespace services
