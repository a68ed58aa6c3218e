#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace services {

/// A record that is found among the resources under its `RESOURCE_NAME`.
template <class T>
struct SettingsRecord {
  /// Null while the resource is missing.
  static T* Instance() { return engine::Resources().Find<T>(T::RESOURCE_NAME); }

  /// For those who cannot work without it: throws while the resource is missing.
  static T& Required() {
    if (T* record = Instance()) return *record;
    throw std::runtime_error(std::string(T::RESOURCE_NAME) + " is missing from the resources");
  }
};

/// The names of the remote values.
struct ConfigConstants : SettingsRecord<ConfigConstants> {
  static constexpr std::string_view RESOURCE_NAME = "ConfigConstants";

  std::string KeyBannerEnabled = "banner_enabled";
  std::string KeyCollapsibleBannerEnabled = "show_collap_ad";
  std::string KeyCollapsibleBannerReloadTime = "collapsible_reload_time";
  std::string KeyMRecEnabled = "show_mrec_max";
  std::string KeyIntersEnabled = "inters_enabled";
  std::string KeyRewardedEnabled = "rewarded_enabled";
  std::string KeyResumeAdsEnabled = "resume_ads";
  std::string KeyAdsInterval = "ads_interval";
  std::string KeyMinFPSInters = "min_fps_inters";
  std::string KeyRatingPopup = "rating_popup";
  std::string KeyShowOpenAdsAdmob = "show_open_ads";
  std::string KeyShowOpenAdsAdmobFirstOpen = "show_open_ads_first_open";
  std::string KeyRemindNotificationEnabled = "remind_notification";
  std::string KeyShowOpenAdsResume = "show_open_ads_resume";
  std::string KeyListInterstitialId = "list_interstitial_id";
  std::string KeyListRewardedId = "list_rewarded_id";
};

/// A remote value of the game's own, with its default as text.
struct Field {
  std::string key;
  std::string value;
};

/// What the remote values are until, or unless, they are fetched.
struct RemoteConfigSetting : SettingsRecord<RemoteConfigSetting> {
  static constexpr std::string_view RESOURCE_NAME = "RemoteConfigSetting";

  bool BannerEnabled = true;
  bool CollapsibleBannerEnabled = false;
  bool MRecEnabled = false;
  bool IntersEnabled = true;
  bool RewardedEnabled = true;
  bool ResumeAdsEnabled = true;
  int64_t AdsInterval = 30;  ///< Seconds.
  int64_t CollapsibleBannerReloadTime = 30;
  int64_t MinFPSInters = 0;
  bool RatingPopup = true;
  bool ShowOpenAdsAdmob = true;
  bool ShowOpenAdsAdmobFirstOpen = false;
  bool EnableRemindNotification = true;
  bool ShowOpenAdsResume = true;
  std::vector<std::string> InterstitialMaxAdIds;
  std::vector<std::string> RewardedMaxAdIds;
  std::vector<Field> GameConfig;
};

/// How the outside services know the game and its advertisement units.
struct SDKConfigSetting : SettingsRecord<SDKConfigSetting> {
  static constexpr std::string_view RESOURCE_NAME = "SDKConfigSetting";

  std::string AppsflyerKey;
  std::string BannerMaxAdUnitId = "00000000000000b0";
  std::string MRecMaxAdUnitId = "00000000000000c0";
  std::string IOSAppId;
  std::string AdOpenAdmobAdUnitId;
  std::string CollapsibleBannerAdUnitId;
  bool UseAdmobMRec = false;  ///< The direct network serves the medium rectangle, not the mediation.
  std::string MRecAdmobAdUnitId;
};

struct NotificationSetting : SettingsRecord<NotificationSetting> {
  static constexpr std::string_view RESOURCE_NAME = "NotificationSetting";

  std::vector<std::string> TopicRegister{"general"};
  std::vector<int> DayRemindNotification;
  int DebugTimeRemindMinuteNotification = 5;
  std::vector<std::string> TitleNotificationRemind;
  std::vector<std::string> BodyNotificationRemind;
};

/// Reads the four records from assets/settings/ into the resources. A member that a file lacks keeps its default.
void LoadSettingsRecords();

}  // namespace services
