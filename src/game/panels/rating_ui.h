#pragma once

#include "services/config/settings_records.h"
#include "widgets/screen_ui.h"

namespace game {

/// Asks for a rating, and sends the player to the store page for it.
class RatingUI : public widgets::ScreenUI {
 public:
  void OnRateButtonClicked();
  void Close();
};

/// Lets the rating panel show once in an installation.
class RatingUIChecker : public engine::Component {
 public:
  const services::ConfigConstants* configConstants = nullptr;

  /// Opens the panel and answers true, if the remote switch allows it and it has never been shown.
  bool ShowCondition();
};

}  // namespace game
