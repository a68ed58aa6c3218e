/*
 * Feeds two back ends, attribution and statistics, from one set of calls. Start-up reads the keys
 * from SDKConfigSetting and starts both; events then go out as text, while ad revenue is
 * translated into each back end's own enums.
 */
#include "services/analytics/mmp_service.h"

#include "providers/providers.h"
#include "services/config/settings_records.h"

namespace services {
namespace {

using providers::Outside;

providers::Attribution::Mediator MediatorOf(MMPService::AdsMediation mediation) {
  using enum providers::Attribution::Mediator;
  if (mediation == MMPService::AdsMediation::ApplovinMax) return Mediation;
  // AdMob is the one left over, and counts as Direct.
  return mediation == MMPService::AdsMediation::IronSource ? Other : Direct;
}

providers::Statistics::AdType AdTypeOf(MMPService::AdsFormat format) {
  using enum providers::Statistics::AdType;
  if (format == MMPService::AdsFormat::Rewarded) return Rewarded;
  return format == MMPService::AdsFormat::Interstitial ? Interstitial : Banner;
}

}  // namespace

void MMPService::Initial() {
  instance = this;
  // Throws while the record is missing, so LoadSettingsRecords has to run before this service is
  // created.
  const SDKConfigSetting& settings = SDKConfigSetting::Required();
  Outside().attribution.Start(settings.AppsflyerKey, settings.IOSAppId);
  Outside().statistics.Start();
}

void MMPService::LogEvent(std::string_view eventName, const EventParams& eventParams) {
  if (!Outside().attribution.IsInitialized()) return;
  providers::TextMap texts;
  // A key that occurs twice keeps its last value, since the map has one slot for each key.
  for (const auto& [key, value] : PairsOf(eventParams)) texts[key] = TextOf(value);
  Outside().attribution.Send(eventName, texts);
  if (Outside().statistics.IsInitialized()) Outside().statistics.Send(eventName, texts);
}

void MMPService::LogAdRevenue(const std::string& monetizationNetwork, AdsMediation mediationNetwork,
                              double eventRevenue, const std::string& revenueCurrency, AdsFormat adsFormat,
                              const std::string& adUnitName, const providers::TextMap& additionalParameters) {
  // For revenue each back end is checked by itself, so one that is not ready does not hold back
  // the other.
  if (Outside().attribution.IsInitialized()) {
    Outside().attribution.SendRevenue(
        {monetizationNetwork, MediatorOf(mediationNetwork), revenueCurrency, eventRevenue}, additionalParameters);
  }
  if (Outside().statistics.IsInitialized()) {
    Outside().statistics.SendAd(AdTypeOf(adsFormat), monetizationNetwork, adUnitName, eventRevenue);
  }
}

}  // namespace services
