#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Opens the advertisement break after a stretch of play without a full-screen advertisement.
class AdsBreakChecker : public engine::Component {
 public:
  // The remote values, which are read once, at the start.
  std::string keyEnable = "show_ads_break";
  std::string keyTime = "time_ads_break";

 protected:
  void OnStart() override;
  void OnAppPause(bool paused) override { isPaused = paused; }

 private:
  void Tick(float deltaTime);
  bool IsDue() const;

  bool isActiving = true;
  int64_t timeInteral = 60;  ///< Seconds.
  double timer = 0;          ///< Game time since the last break.
  bool isPaused = false;
};

}  // namespace game
