#pragma once

#include "foundation/save/save_data_manager.h"
#include "providers/local/local_providers.h"
#include "support/fingers.h"
#include "support/sent_events.h"
#include "widgets/master_ui.h"

namespace support {

struct Launch {
  std::optional<foundation::SaveData> record;  ///< Replaces what the disk holds.
  std::string remoteValues = "{}";             ///< A JSON object, laid over the shipped values.
  bool cheats = false;
};

/// The record of a player who has finished the tutorial.
foundation::SaveData TrainedPlayer(const foundation::Money& gold = 0);

/// The whole game as the program starts it, on the real scenes. A test begins with `Play`, or with `Boot`.
class GameTest : public EngineTest {
 protected:
  Finger finger{*this};
  SentEvents events{disk};

  /// Starts the game and runs no frame, so that the providers can still be scripted.
  void Boot(const Launch& launch = {});
  /// Runs until the loading screen is gone and the advertisements are loaded. Throws if that never happens.
  void FinishLoading();
  void Play(const Launch& launch = {});
  /// Quits, and plays again from what was saved.
  void PlayAgain();

  /// Waits for a full-screen card, lets it run out, and waits for the reward. Throws if none comes.
  void WatchAd();
  /// The same, but closes the card early.
  void SkipAd();

  static providers::LocalProviders& Providers() { return engine::Shared<providers::LocalProviders>(); }
  static foundation::SaveDataManager& Save() { return *foundation::SaveDataManager::Global; }
  static engine::SceneObject& Player();

  template <class Panel>
  static bool IsOpen() {
    return widgets::MasterUI::Global->Get<Panel>()->Object().ActiveInScene();
  }
  /// Opens a panel as the game would, and lets its card spring up.
  template <class Panel>
  Panel& Open() {
    widgets::MasterUI::Global->Show<Panel>();
    Run(kSettleTime);
    return *widgets::MasterUI::Global->Get<Panel>();
  }
  /// Taps an element, and lets whatever that opens spring up.
  void Tap(std::string_view path);

  static std::string TextOf(std::string_view path) { return support::TextOf(path); }
  /// Empty while none shows.
  static std::string Toast();

 private:
  static constexpr float kSettleTime = 0.5f;

  void Await(std::string_view what, const std::function<bool()>& condition);

  Launch launch_;
};

}  // namespace support
