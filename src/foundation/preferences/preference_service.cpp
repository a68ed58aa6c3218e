/*
 * Keeps a few small values in the device's preferences. Three key types, for flags, counts and
 * times, join a key to its conversion and its default, and each constant ties one key to one of
 * them. The methods only forward to these constants, so a value written through one object is what
 * another reads next.
 */
#include "foundation/preferences/preference_service.h"

#include <limits>

#include "engine/core/parse.h"
#include "engine/core/shared.h"
#include "engine/device/preferences.h"

namespace foundation {
namespace {

using engine::Preferences;

/// Stored as 1 or 0.
struct Flag {
  std::string_view key;
  bool fallback;

  // Only a stored 1 counts as true; 0, 2 or -1 read as false. The fallback is passed as 1 or 0
  // too.
  bool Get() const { return Preferences().GetInt(key, fallback) == 1; }
  void Set(bool value) const { Preferences().SetInt(key, value); }
};

struct Count {
  std::string_view key;
  int fallback;

  int Get() const { return Preferences().GetInt(key, fallback); }
  void Set(int value) const { Preferences().SetInt(key, value); }
};

/// Stored as decimal text; anything else reads as 0.
struct Timestamp {
  std::string_view key;

  int64_t Get() const { return engine::ParseNumber<int64_t>(Preferences().GetText(key)).value_or(0); }
  // The text carries the full 64 bits and the sign, so `Get` parses back exactly what was set.
  void Set(int64_t value) const { Preferences().SetText(key, std::to_string(value)); }
};

// The key texts are the stored format: after a renaming, values saved under the old key are no
// longer found and the default returns. Each constant needs a key of its own.
constexpr Flag kFirstOpen{"is_first_open", true};
constexpr Timestamp kLastInterstitial{"last_time_inters"};
constexpr Count kInterstitials{"count_inters", 0};
constexpr Count kLastFps{"last_fps", 60};
constexpr Flag kSound{"setting_sound", true};
constexpr Flag kMusic{"setting_music", true};
constexpr Flag kVibrate{"setting_vibrate", true};
constexpr Flag kNeverRate{"never_show_rate", false};
constexpr Flag kRateShown{"shown_rate", false};
constexpr Timestamp kLastRate{"last_time_show_rate"};
constexpr Flag kResumeAds{"can_show_resume", false};

}  // namespace

IPreferenceService* PreferenceService::Instance() { return &engine::Shared<PreferenceService>(); }

// Stays true until `UpdateFirstOpen` is called; reading it does not clear it.
bool PreferenceService::IsFirstOpen() { return kFirstOpen.Get(); }
void PreferenceService::UpdateFirstOpen() { kFirstOpen.Set(false); }
int64_t PreferenceService::GetLastTimeShowInters() { return kLastInterstitial.Get(); }
void PreferenceService::SetLastTimeShowInters(int64_t lastTimeShowInters) { kLastInterstitial.Set(lastTimeShowInters); }
void PreferenceService::IncreaseInterShow() {
  // Stops at the largest `int`, where adding 1 would overflow: 2,147,483,646 goes to 2,147,483,647
  // and then stays there.
  if (const int count = kInterstitials.Get(); count < std::numeric_limits<int>::max()) kInterstitials.Set(count + 1);
}
int PreferenceService::GetCountInterShow() { return kInterstitials.Get(); }
// Reads 60 until a rate has been stored.
int PreferenceService::GetLastGameFPS() { return kLastFps.Get(); }
void PreferenceService::SetLastGameFPS(int lastGameFPS) { kLastFps.Set(lastGameFPS); }
bool PreferenceService::IsEnableSound() { return kSound.Get(); }
void PreferenceService::SetEnableSound(bool on) { kSound.Set(on); }
bool PreferenceService::IsEnableMMusic() { return kMusic.Get(); }
void PreferenceService::SetEnableMMusic(bool on) { kMusic.Set(on); }
bool PreferenceService::IsEnableVibrate() { return kVibrate.Get(); }
void PreferenceService::SetEnableVibrate(bool on) { kVibrate.Set(on); }
void PreferenceService::SetNeverShowRate(bool never) { kNeverRate.Set(never); }
bool PreferenceService::IsNeverShowRate() { return kNeverRate.Get(); }
void PreferenceService::SetShownNativeRate(bool shown) { kRateShown.Set(shown); }
bool PreferenceService::IsShownNativeRate() { return kRateShown.Get(); }
void PreferenceService::SetLastTimeShowRate(int64_t time) { kLastRate.Set(time); }
int64_t PreferenceService::GetLastTimeShowRate() { return kLastRate.Get(); }
// Unlike the sound, music and vibration flags, this one is off until it is set.
bool PreferenceService::CanShowResumeAds() { return kResumeAds.Get(); }
void PreferenceService::SetShowResumeAds(bool can) { kResumeAds.Set(can); }

}  // namespace foundation
