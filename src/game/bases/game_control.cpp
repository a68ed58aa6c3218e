/*
 * Decides which base belongs to the player and which to bots. This happens at creation because
 * each WarehouseControl reads the two results in its own OnStart to choose what to build.
 */
#include "game/bases/game_control.h"

#include "engine/core/random.h"
#include "foundation/audio/master_audio.h"
#include "foundation/events/observer.h"
#include "foundation/save/save_data_manager.h"
#include "game/bases/warehouse_control.h"
#include "game/hud/in_game_ui.h"
#include "game/tracking/master_tracking.h"
#include "widgets/master_ui.h"

namespace game {
namespace {

constexpr int kBotCount = 5;
constexpr int kTutorialBase = 4;

struct Lobby {
  bool FirstTimeEnter = false;  ///< Its event has been sent in this run.
};

}  // namespace

void GameControl::OnCreate() {
  // The exchange returns the old flag while setting it, so a GameControl created later in the same
  // run sends nothing.
  if (!std::exchange(engine::Shared<Lobby>().FirstTimeEnter, true)) MasterTracking::Global().LobbyEnter();
  Global = this;
  GeneratePlayer(kBotCount);
}

void GameControl::OnStart() {
  foundation::MasterAudio::Global->PlayMusic(foundation::MusicType::MainTheme, true);
  widgets::MasterUI::Global->Show<InGameUI>();
}

void GameControl::GeneratePlayer(int botCount) {
  const bool trained = foundation::SaveDataManager::Global->IsCompleteTutorial();
  IndexBasePlayer = trained ? engine::Random().Int(0, kBaseCount) : kTutorialBase;

  std::vector<std::pair<float, int>> others;
  for (int index = 0; index < kBaseCount; ++index) {
    if (index != IndexBasePlayer) others.emplace_back(engine::Random().Float(), index);
  }
  // Sorting by random keys shuffles the bases: keys 0.7 for base 1 and 0.2 for base 3 put 3 first.
  // Five bots take the first five of six, which leaves one base empty.
  std::ranges::sort(others);
  IndexBaseBot.clear();
  for (const auto& [key, index] : others) {
    if (std::ssize(IndexBaseBot) < botCount) IndexBaseBot.push_back(index);
  }
}

void GameControl::SubcribePlayer(engine::SceneObject& player) {
  // Set before the notification, so that listeners can already read it.
  Player = player;
  foundation::Observer::Instance().Notify(kPlayerInitTopic);
}

WarehouseControl* GameControl::GetPlayerBase() const {
  for (const auto& base : listBase) {
    if (base->IDwarehouse() == IndexBasePlayer) return base.Get();
  }
  return nullptr;
}

}  // namespace game
