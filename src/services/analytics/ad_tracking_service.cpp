/*
 * Translates advertisement steps into named events for two back ends: Report sends to analytics
 * and Attribute to attribution. Many operations go to analytics alone, some to both, and a few to
 * attribution alone. Revenue takes a path of its own: ReportDirectRevenue serves the direct
 * network and AdRevenuePaidEvent the mediation, and both send an impression through
 * ReportImpression and then the amount to attribution. The class keeps no state, so the order of
 * events is up to the callers.
 */
#include "services/analytics/ad_tracking_service.h"

#include <fmt/format.h>
#include <array>

#include "services/analytics/firebase_service.h"
#include "services/analytics/mmp_service.h"

namespace services {
namespace {

constexpr const char* kCurrency = "USD";

// The back ends are reached through static instances, which have to be set before the first event
// is sent.
void Report(std::string_view event, const EventParams& params) { FirebaseService::instance->LogEvent(event, params); }
void Attribute(std::string_view event) { MMPService::instance->LogEvent(event, {}); }

std::string NameOf(AdsFailReason reason) {
  // The names stand in the order of the enumeration, because its value is the index: LowFPS is 2
  // and picks the third. A new reason needs its name at the same place.
  constexpr std::array kNames{"NoFills", "NoInternet", "LowFPS"};
  return kNames[static_cast<size_t>(reason)];
}

// Matches parts of the name regardless of case, so "REWARDED" gives Rewarded and "Interstitial"
// gives Interstitial. A name that holds none of the words, such as "MREC", counts as Banner.
MMPService::AdsFormat FormatNamed(std::string name) {
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
  // hence the step through unsigned char.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto holds = [&](std::string_view word) { return name.find(word) != std::string::npos; };
  if (holds("banner")) return MMPService::AdsFormat::Banner;
  if (holds("inter")) return MMPService::AdsFormat::Interstitial;
  return holds("reward") ? MMPService::AdsFormat::Rewarded : MMPService::AdsFormat::Banner;
}

// The revenue goes out unscaled, so callers must pass it in whole units of kCurrency.
void ReportImpression(const std::string& platform, const providers::AdInfo& ad) {
  Report("ad_impression", {"ad_platform", platform, "ad_source", ad.network, "ad_unit_name", ad.unit, "ad_format",
                           ad.format, "currency", kCurrency, "value", ad.revenue});
}

/// Attribution counts all of the direct network's revenue as a banner's.
void ReportDirectRevenue(const std::string& format, const providers::AdValue& value,
                         const providers::ResponseInfo& server) {
  constexpr const char* kPlatform = "Admob";
  // An amount of 2500 millionths becomes 0.0025. The cast comes before the division, so small
  // amounts are not cut to 0.
  const double revenue = static_cast<double>(value.millionths) / 1e6;
  // The braces fill AdInfo by position, so a change in the order of its fields would mix up
  // source, unit and format here.
  ReportImpression(kPlatform, {server.sourceId, server.sourceName, format, revenue});
  MMPService::instance->LogAdRevenue(kPlatform, MMPService::AdsMediation::Admob, revenue, kCurrency,
                                     MMPService::AdsFormat::Banner, server.sourceId, {});
}

}  // namespace

IAdTrackingService& AdTrackingService::Instance() { return engine::Shared<AdTrackingService>(); }

void AdTrackingService::InterClickToShow(Text intersSource) {
  Report("inters_click_to_show", {"source", intersSource});
}

void AdTrackingService::BannerShow(Text adNetwork) { Report("banner_show", {"ads_network", adNetwork}); }

void AdTrackingService::BannerClick(Text adNetwork) { Report("banner_click", {"ads_network", adNetwork}); }

// A failed load is reported as a failed show; the collapsible banner and the rectangle follow the
// same pattern.
void AdTrackingService::BannerLoadFail(Text error) { Report("banner_show_fail", {"error", error}); }

void AdTrackingService::CollapsibleBannerShow() { Report("collapse_banner_show", {"ads_network", kDirectNetworkName}); }

void AdTrackingService::CollapsibleBannerClick() {
  Report("collapse_banner_click", {"ads_network", kDirectNetworkName});
}

void AdTrackingService::CollapsibleBannerLoadFail(Text error) { Report("collapse_banner_show_fail", {"error", error}); }

// Goes to attribution alone, and the source is not passed on.
void AdTrackingService::InterCallShow(Text /*intersSource*/) { Attribute("af_inters_ad_eligible"); }

void AdTrackingService::InterReady(Text adNetwork) {
  Report("inters_ready", {"ads_network", adNetwork});
  Attribute("af_inters_api_called");
}

void AdTrackingService::InterCanShow(Text intersSource) { Report("inters_can_show", {"source", intersSource}); }

// The reason is sent as its text from NameOf, not as a number.
void AdTrackingService::InterNotReady(Text intersSource, AdsFailReason reason) {
  Report("inters_not_ready", {"source", intersSource, "reason", NameOf(reason)});
}

void AdTrackingService::InterLoadFailed(Text errorCode, Text message) {
  Report("inters_load_fail", {"error_code", errorCode, "message", message});
}

void AdTrackingService::InterShowFail(Text intersSource, Text adNetwork, Text error) {
  Report("inters_show_fail", {"source", intersSource, "ads_network", adNetwork, "error", error});
}

// Sent to both back ends, but attribution gets neither the source nor the network, as Attribute
// passes no parameters.
void AdTrackingService::InterShow(Text intersSource, Text adNetwork) {
  Report("inters_show", {"source", intersSource, "ads_network", adNetwork});
  Attribute("af_inters_displayed");
}

void AdTrackingService::InterClose(Text intersSource, Text adNetwork) {
  Report("inters_close", {"source", intersSource, "ads_network", adNetwork});
}

void AdTrackingService::InterClick(Text intersSource, Text adNetwork) {
  Report("inters_click", {"source", intersSource, "ads_network", adNetwork});
}

// The count becomes part of the event's name: 5 gives "af_inters_displayed_5_times". Each
// different count is thus an event of its own.
void AdTrackingService::CountInterShow(int count) { Attribute(fmt::format("af_inters_displayed_{0}_times", count)); }

void AdTrackingService::RewardReady(Text adsNetwork) {
  Report("rewarded_ready", {"ads_network", adsNetwork});
  Attribute("af_rewarded_api_called");
}

// Unlike the banner, this format has separate events for a failed load and a failed show.
void AdTrackingService::RewardedLoadFailed(Text errorCode, Text message) {
  Report("rewarded_load_fail", {"error_code", errorCode, "message", message});
}

// RewardedAdManager calls this after its switch check and before it looks for a ready unit, so a
// request that finds none is still counted as eligible.
void AdTrackingService::RewardClickToShow(Text rewardedType) {
  Report("rewarded_click_to_show", {"type", rewardedType});
  Attribute("af_rewarded_ad_eligible");
}

void AdTrackingService::RewardNotReady(Text rewardedType, AdsFailReason reason) {
  Report("rewarded_not_ready", {"type", rewardedType, "reason", NameOf(reason)});
}

void AdTrackingService::RewardShow(Text rewardedType, Text adsNetwork) {
  Report("rewarded_show", {"type", rewardedType, "ads_network", adsNetwork});
  Attribute("af_rewarded_ad_displayed");
}

// The type is accepted but not sent, so failures cannot be told apart by it in the reports.
void AdTrackingService::RewardShowFail(Text /*rewardedType*/, Text error, Text adsNetwork) {
  Report("rewarded_show_fail", {"error", error, "ads_network", adsNetwork});
}

void AdTrackingService::RewardClick(Text rewardedType, Text /*adsNetwork*/) {
  Report("rewarded_click", {"type", rewardedType});
}

void AdTrackingService::RewardComplete(Text rewardedType, Text /*adsNetwork*/) {
  Report("rewarded_complete", {"type", rewardedType});
}

// RewardedAdManager sends this when its wait after the close has run out, not at the close itself.
void AdTrackingService::RewardSkip(Text rewardedType) { Report("rewarded_skip", {"type", rewardedType}); }

void AdTrackingService::MRecShow(Text adNetwork) { Report("mrec_show", {"ads_network", adNetwork}); }

void AdTrackingService::MRecClick(Text adNetwork) { Report("mrec_click", {"ads_network", adNetwork}); }

void AdTrackingService::MRecLoadFail(Text error) { Report("mrec_show_fail", {"error", error}); }

// The text given here becomes the impression's format. Attribution does not see it.
void AdTrackingService::MRecAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) {
  ReportDirectRevenue("MRec", adValue, responseInfo);
}

void AdTrackingService::OpenAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) {
  ReportDirectRevenue("Open Ads", adValue, responseInfo);
}

void AdTrackingService::CollapsibleBannerAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) {
  ReportDirectRevenue("Collapsible Banner", adValue, responseInfo);
}

// This source has no ResponseInfo to hand over, so one is built from the two texts, by position.
void AdTrackingService::ImmersiveAdPaidEvent(const AdValue& adValue, Text adSource, Text adUnit) {
  ReportDirectRevenue("Immersive Ads", adValue, {adSource, adUnit});
}

void AdTrackingService::AdRevenuePaidEvent(const AdInfo& adInfo) {
  ReportImpression("MAX", adInfo);
  // Attribution receives the ad's network as the first argument here, while the direct path passes
  // its platform name. The amount needs no conversion, and the format is derived from the ad's own
  // text.
  MMPService::instance->LogAdRevenue(adInfo.network, MMPService::AdsMediation::ApplovinMax, adInfo.revenue, kCurrency,
                                     FormatNamed(adInfo.format), adInfo.unit, {});
}

}  // namespace services
