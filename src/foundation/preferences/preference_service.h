/*
 * Separates the values a game reads and writes from the store that holds them: callers use an
 * abstract interface, and a class without fields answers it from the device's preferences. The
 * inheritance is virtual so that a class can both extend the interface and derive from the
 * implementation, as `GamePreference` does, and still have a single `IPreferenceService` base.
 */
#pragma once

#include <cstdint>

namespace foundation {

/// The small values that live in the device's preferences, beside the saved game. Times are seconds since 1970.
class IPreferenceService {
 public:
  // Lets an implementation be destroyed through a pointer to the interface.
  virtual ~IPreferenceService() = default;

  virtual bool IsFirstOpen() = 0;
  // Turns `IsFirstOpen` false for good; no method here turns it back.
  virtual void UpdateFirstOpen() = 0;
  // 0 when no time has been stored, as for `GetLastTimeShowRate`.
  virtual int64_t GetLastTimeShowInters() = 0;
  virtual void SetLastTimeShowInters(int64_t lastTimeShowInters) = 0;
  // The count can only go up by one at a time; there is no setter.
  virtual void IncreaseInterShow() = 0;
  virtual int GetCountInterShow() = 0;
  virtual int GetLastGameFPS() = 0;
  virtual void SetLastGameFPS(int lastGameFPS) = 0;
  virtual bool IsEnableSound() = 0;
  virtual void SetEnableSound(bool on) = 0;
  virtual bool IsEnableMMusic() = 0;
  virtual void SetEnableMMusic(bool on) = 0;
  virtual bool IsEnableVibrate() = 0;
  virtual void SetEnableVibrate(bool on) = 0;
  virtual void SetNeverShowRate(bool never) = 0;
  virtual bool IsNeverShowRate() = 0;
  virtual void SetShownNativeRate(bool shown) = 0;
  virtual bool IsShownNativeRate() = 0;
  virtual void SetLastTimeShowRate(int64_t time) = 0;
  virtual int64_t GetLastTimeShowRate() = 0;
  virtual bool CanShowResumeAds() = 0;
  virtual void SetShowResumeAds(bool can) = 0;
};

/// Has no state: it reads and writes the store at each call, and leaves flushing to the next save.
class PreferenceService : public virtual IPreferenceService {
 public:
  // The object belongs to `engine::Shared`, so callers must not delete it.
  static IPreferenceService* Instance();

  bool IsFirstOpen() override;
  void UpdateFirstOpen() override;
  int64_t GetLastTimeShowInters() override;
  void SetLastTimeShowInters(int64_t lastTimeShowInters) override;
  void IncreaseInterShow() override;
  int GetCountInterShow() override;
  int GetLastGameFPS() override;
  void SetLastGameFPS(int lastGameFPS) override;
  bool IsEnableSound() override;
  void SetEnableSound(bool on) override;
  bool IsEnableMMusic() override;
  void SetEnableMMusic(bool on) override;
  bool IsEnableVibrate() override;
  void SetEnableVibrate(bool on) override;
  void SetNeverShowRate(bool never) override;
  bool IsNeverShowRate() override;
  void SetShownNativeRate(bool shown) override;
  bool IsShownNativeRate() override;
  void SetLastTimeShowRate(int64_t time) override;
  int64_t GetLastTimeShowRate() override;
  bool CanShowResumeAds() override;
  void SetShowResumeAds(bool can) override;
};

}  // namespace foundation
