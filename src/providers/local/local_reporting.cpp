/*
 * Sends analytics, attribution and statistics to one shared event log, each line marked with the
 * service it was meant for. Text maps are first turned into event parameters, so that all three
 * use the same Write. Sending does not wait for Start, which only settles what IsInitialized will
 * say.
 */
#include "providers/local/local_reporting.h"

namespace providers {
namespace {

// Texts go after the given parameters. The log assigns by key, so a text with the key "currency"
// would replace the typed one.
std::vector<EventParameter> WithTexts(std::vector<EventParameter> parameters, const TextMap& texts) {
  for (const auto& [key, text] : texts) parameters.push_back({key, text});
  return parameters;
}

}  // namespace

Request<std::string> LocalAnalytics::CheckDependencies() {
  return AnswerLater(check, std::string(check.Fails() ? "Unavailable" : kAvailable));
}

void LocalAnalytics::Send(std::string_view event, const std::vector<EventParameter>& parameters) {
  log_.Write("analytics", event, parameters);
}

void LocalAttribution::Start(const std::string& /*developerKey*/, const std::string& /*applicationId*/) {
  // Set only after the delay, by what the script says at that moment.
  PostLater(start.delay, [this] { initialized_ = !start.Fails(); });
}

void LocalAttribution::Send(std::string_view event, const TextMap& parameters) {
  log_.Write("attribution", event, WithTexts({}, parameters));
}

void LocalAttribution::SendRevenue(const Revenue& revenue, const TextMap& parameters) {
  // The mediator is logged as its number, so Mediation appears as 3.
  log_.Write("attribution", "ad_revenue",
             WithTexts({{"network", revenue.network},
                        {"mediator", static_cast<int64_t>(revenue.mediator)},
                        {"currency", revenue.currency},
                        {"amount", revenue.amount}},
                       parameters));
}

void LocalStatistics::Start() {
  PostLater(start.delay, [this] { initialized_ = !start.Fails(); });
}

void LocalStatistics::Send(std::string_view event, const TextMap& parameters) {
  log_.Write("statistics", event, WithTexts({}, parameters));
}

void LocalStatistics::SendAd(AdType type, const std::string& network, const std::string& unit, double revenue) {
  // The cast is needed because a parameter holds text, an integer or a double, not an enum;
  // Rewarded is logged as 1.
  log_.Write("statistics", "ad",
             {{"type", static_cast<int64_t>(type)}, {"network", network}, {"unit", unit}, {"revenue", revenue}});
}

}  // namespace providers
