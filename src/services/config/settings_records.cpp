/*
 * Fills the four settings records from JSON files and registers them as resources. Load puts a
 * record with its built-in defaults into the resources, then hands it to the Read overload for its
 * type, which passes each member on to the overload for a single value or a list. This has to
 * happen before anything calls Required on a record, as that throws until the record is there.
 */
#include "services/config/settings_records.h"

#include <fmt/format.h>

#include "engine/core/assets.h"

namespace services {
namespace {

using engine::JsonNode;

// Takes a single value. The field's present content is the fallback, so the initialiser in the
// struct survives when the entry is absent: without "AdsInterval" the record keeps 30.
template <class T>
void Read(const JsonNode& node, T& field) {
  field = node.Or(field);
}

// Both parts are read as text with no fallback to earlier content, unlike the plain values above.
void Read(const JsonNode& node, Field& field) {
  field = {node["key"].As<std::string>(), node["value"].As<std::string>()};
}

// Chosen over the single-value template because it is more specialised. The overloads for the
// element types must stand above it, since functions in an unnamed namespace are found only if
// declared before this point.
template <class T>
void Read(const JsonNode& node, std::vector<T>& list) {
  if (!node) return;
  // A list in the file replaces the default instead of extending it: ["news"] leaves TopicRegister
  // with "news" alone, without "general".
  list.clear();
  // The new element is created first and filled in place; the reference is used up before the next
  // emplace_back can move the elements.
  for (const JsonNode& item : node.Items()) Read(item, list.emplace_back());
}

// Entries carry the names of the members. A new member needs a line here too, or the file cannot
// change it.
void Read(const JsonNode& file, ConfigConstants& record) {
  Read(file["KeyBannerEnabled"], record.KeyBannerEnabled);
  Read(file["KeyCollapsibleBannerEnabled"], record.KeyCollapsibleBannerEnabled);
  Read(file["KeyCollapsibleBannerReloadTime"], record.KeyCollapsibleBannerReloadTime);
  Read(file["KeyMRecEnabled"], record.KeyMRecEnabled);
  Read(file["KeyIntersEnabled"], record.KeyIntersEnabled);
  Read(file["KeyRewardedEnabled"], record.KeyRewardedEnabled);
  Read(file["KeyResumeAdsEnabled"], record.KeyResumeAdsEnabled);
  Read(file["KeyAdsInterval"], record.KeyAdsInterval);
  Read(file["KeyMinFPSInters"], record.KeyMinFPSInters);
  Read(file["KeyRatingPopup"], record.KeyRatingPopup);
  Read(file["KeyShowOpenAdsAdmob"], record.KeyShowOpenAdsAdmob);
  Read(file["KeyShowOpenAdsAdmobFirstOpen"], record.KeyShowOpenAdsAdmobFirstOpen);
  Read(file["KeyRemindNotificationEnabled"], record.KeyRemindNotificationEnabled);
  Read(file["KeyShowOpenAdsResume"], record.KeyShowOpenAdsResume);
  Read(file["KeyListInterstitialId"], record.KeyListInterstitialId);
  Read(file["KeyListRewardedId"], record.KeyListRewardedId);
}

// The entries are named after the members, not after the remote keys. An "AdsInterval" of 45 in
// this file becomes the default of the remote value that KeyAdsInterval names, "ads_interval"
// unless that record says otherwise.
void Read(const JsonNode& file, RemoteConfigSetting& record) {
  Read(file["BannerEnabled"], record.BannerEnabled);
  Read(file["CollapsibleBannerEnabled"], record.CollapsibleBannerEnabled);
  Read(file["MRecEnabled"], record.MRecEnabled);
  Read(file["IntersEnabled"], record.IntersEnabled);
  Read(file["RewardedEnabled"], record.RewardedEnabled);
  Read(file["ResumeAdsEnabled"], record.ResumeAdsEnabled);
  Read(file["AdsInterval"], record.AdsInterval);
  Read(file["CollapsibleBannerReloadTime"], record.CollapsibleBannerReloadTime);
  Read(file["MinFPSInters"], record.MinFPSInters);
  Read(file["RatingPopup"], record.RatingPopup);
  Read(file["ShowOpenAdsAdmob"], record.ShowOpenAdsAdmob);
  Read(file["ShowOpenAdsAdmobFirstOpen"], record.ShowOpenAdsAdmobFirstOpen);
  Read(file["EnableRemindNotification"], record.EnableRemindNotification);
  Read(file["ShowOpenAdsResume"], record.ShowOpenAdsResume);
  Read(file["InterstitialMaxAdIds"], record.InterstitialMaxAdIds);
  Read(file["RewardedMaxAdIds"], record.RewardedMaxAdIds);
  Read(file["GameConfig"], record.GameConfig);
}

void Read(const JsonNode& file, SDKConfigSetting& record) {
  Read(file["AppsflyerKey"], record.AppsflyerKey);
  Read(file["BannerMaxAdUnitId"], record.BannerMaxAdUnitId);
  Read(file["MRecMaxAdUnitId"], record.MRecMaxAdUnitId);
  Read(file["IOSAppId"], record.IOSAppId);
  Read(file["AdOpenAdmobAdUnitId"], record.AdOpenAdmobAdUnitId);
  Read(file["CollapsibleBannerAdUnitId"], record.CollapsibleBannerAdUnitId);
  Read(file["UseAdmobMRec"], record.UseAdmobMRec);
  Read(file["MRecAdmobAdUnitId"], record.MRecAdmobAdUnitId);
}

void Read(const JsonNode& file, NotificationSetting& record) {
  Read(file["TopicRegister"], record.TopicRegister);
  Read(file["DayRemindNotification"], record.DayRemindNotification);
  Read(file["DebugTimeRemindMinuteNotification"], record.DebugTimeRemindMinuteNotification);
  Read(file["TitleNotificationRemind"], record.TitleNotificationRemind);
  Read(file["BodyNotificationRemind"], record.BodyNotificationRemind);
}

// The Read overload for T must be declared above, or the single-value template would be picked for
// the whole record.
template <class T>
void Load() {
  // The record is filled through the reference that Add returns, so the defaults are in place
  // before the file is read.
  T& record = engine::Resources().Add(std::string(T::RESOURCE_NAME), T{});
  Read(engine::ReadAsset(fmt::format("settings/{}.json", T::RESOURCE_NAME)), record);
}

}  // namespace

// The order of the four is free, as no record reads another.
void LoadSettingsRecords() {
  Load<ConfigConstants>();
  Load<RemoteConfigSetting>();
  Load<SDKConfigSetting>();
  Load<NotificationSetting>();
}

}  // namespace services
