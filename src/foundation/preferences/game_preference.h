#pragma once

#include "engine/core/shared.h"
#include "engine/device/preferences.h"
#include "foundation/preferences/preference_service.h"

namespace foundation {

class IGamePreference : public virtual IPreferenceService {
 public:
  virtual void SetCash(int cash) = 0;
  virtual int GetCash() = 0;
  virtual void SetLevel(int level) = 0;
  virtual int GetLevel() = 0;
};

/// The device's preferences, with a cash amount and a level for a game that keeps no record of its own.
class GamePreference : public IGamePreference, public PreferenceService {
 public:
  static IGamePreference* Instance() { return &engine::Shared<GamePreference>(); }

  void SetCash(int cash) override { engine::Preferences().SetInt(kCashKey, cash); }
  int GetCash() override { return engine::Preferences().GetInt(kCashKey); }
  void SetLevel(int level) override { engine::Preferences().SetInt(kLevelKey, level); }
  int GetLevel() override { return engine::Preferences().GetInt(kLevelKey); }

 private:
  static constexpr std::string_view kCashKey = "user_cash";
  static constexpr std::string_view kLevelKey = "user_level";
};

}  // namespace foundation
