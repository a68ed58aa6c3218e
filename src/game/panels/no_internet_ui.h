#pragma once

#include "widgets/screen_ui.h"

namespace game {

/// Holds game time still until the network is back. Its button and its background must not depend on game time.
class NoInternetUI : public widgets::ScreenUI {
 public:
  void OnShow() override;
  void OnHide() override;
  void OnRetryClicked();
  void UpdateConnectionState(bool isConnected);
};

/// Opens the no-connection panel whenever it finds the network gone and no other dialog open.
class InternetChecker : public engine::Component {
 public:
  static inline engine::Ref<InternetChecker> instance;

  float checkInterval = 3;  ///< Seconds of real time.

  void UpdateConnectionState(bool isConnected);

 protected:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Watch()); }

 private:
  engine::Routine Watch();
};

}  // namespace game
