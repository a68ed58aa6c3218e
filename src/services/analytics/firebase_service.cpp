/*
 * Runs the start-up of analytics and remote values as one coroutine and forwards events to the
 * analytics. Two flags mark its progress: the first opens LogEvent once the dependencies are
 * found, the second tells callers that the fetch is over. The settings records must be in the
 * resources before start-up, because the defaults are built from two of them and a missing record
 * throws.
 */
#include "services/analytics/firebase_service.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/game_logger.h"
#include "services/config/remote_config.h"

namespace services {
namespace {

/// The analytics know texts, 64-bit integers and doubles.
struct Widener {
  using Value = decltype(providers::EventParameter::value);

  Value operator()(int value) const { return int64_t{value}; }
  Value operator()(int64_t value) const { return value; }
  Value operator()(float value) const { return double{value}; }
  Value operator()(double value) const { return value; }
  // Takes strings and bools. A bool matches this template exactly, which beats its promotion to
  // int, so true is sent as the text "True" and not as 1.
  Value operator()(const auto& value) const { return TextOf(value); }
};

}  // namespace

void FirebaseService::Initial() {
  instance = this;
  engine::StartTask(*this, StartUp());
}

engine::Routine FirebaseService::StartUp() {
  const providers::Providers& outside = providers::Outside();
  // The defaults go in ahead of the dependency check, so they are set even when the check fails
  // and the routine ends early.
  co_await outside.remoteValues.SetDefaults(RemoteConfigDefaults());

  const std::string status = co_await outside.analytics.CheckDependencies();
  if (status != providers::Analytics::kAvailable) {
    foundation::GameLogger::LogError("Could not resolve all Firebase dependencies: " + status);
    co_return;
  }
  // Events may flow from here on; they do not wait for the fetch below.
  isTrackingAvailable = true;

  co_await outside.remoteValues.FetchAndActivate();
  // No result of the fetch is looked at, so this flag says that it ended, not that new values
  // arrived.
  isAvailable = true;
}

providers::RemoteValues::Defaults FirebaseService::RemoteConfigDefaults() {
  const ConfigConstants& keys = RemoteKeys();
  const RemoteConfigSetting& values = RemoteConfigSetting::Required();
  providers::RemoteValues::Defaults defaults;
  const auto add = [&](const std::string& key, providers::RemoteValues::Value value) {
    // Key names come from a settings file, so two members can be given the same name. The linear
    // search keeps the defaults in the order they were added.
    if (std::ranges::any_of(defaults, [&](const auto& entry) { return entry.first == key; })) {
      throw std::invalid_argument("the remote value \"" + key + "\" has two defaults");
    }
    defaults.emplace_back(key, std::move(value));
  };

  add(keys.KeyBannerEnabled, values.BannerEnabled);
  add(keys.KeyCollapsibleBannerEnabled, values.CollapsibleBannerEnabled);
  add(keys.KeyMRecEnabled, values.MRecEnabled);
  add(keys.KeyIntersEnabled, values.IntersEnabled);
  add(keys.KeyRewardedEnabled, values.RewardedEnabled);
  add(keys.KeyResumeAdsEnabled, values.ResumeAdsEnabled);
  add(keys.KeyAdsInterval, values.AdsInterval);
  add(keys.KeyCollapsibleBannerReloadTime, values.CollapsibleBannerReloadTime);
  add(keys.KeyMinFPSInters, values.MinFPSInters);
  add(keys.KeyRatingPopup, values.RatingPopup);
  add(keys.KeyShowOpenAdsAdmob, values.ShowOpenAdsAdmob);
  add(keys.KeyShowOpenAdsAdmobFirstOpen, values.ShowOpenAdsAdmobFirstOpen);
  add(keys.KeyRemindNotificationEnabled, values.EnableRemindNotification);
  add(keys.KeyShowOpenAdsResume, values.ShowOpenAdsResume);
  // A list travels as JSON text: ids a and b become ["a","b"], and an empty list becomes [].
  add(keys.KeyListInterstitialId, nlohmann::json(values.InterstitialMaxAdIds).dump());
  add(keys.KeyListRewardedId, nlohmann::json(values.RewardedMaxAdIds).dump());
  // The game's own fields go through the same check, so one that reuses a key from above throws as
  // well.
  for (const Field& field : values.GameConfig) add(field.key, field.value);
  return defaults;
}

void FirebaseService::LogEvent(std::string_view eventName, const EventParams& eventParams) {
  if (!isTrackingAvailable) return;
  std::vector<providers::EventParameter> parameters;
  for (const auto& [key, value] : PairsOf(eventParams)) parameters.push_back({key, std::visit(Widener{}, value)});
  providers::Outside().analytics.Send(eventName, parameters);
}

}  // namespace services
