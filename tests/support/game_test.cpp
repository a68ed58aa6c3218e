/*
 * Boots the whole game from a launch description and brings it to known points, such as the end of
 * loading or of an advertisement. Waits for a condition go through Await, which throws with the
 * name of what never came.
 */
#include "support/game_test.h"

#include "content/start_up.h"
#include "game/bases/game_control.h"
#include "game/player/tutorial_step.h"

namespace support {
namespace {

constexpr float kLongestWait = 20;
constexpr float kRewardCheckTime = 2.5f;

}  // namespace

foundation::SaveData TrainedPlayer(const foundation::Money& gold) {
  foundation::SaveData record = foundation::SaveData::NewGame();
  record.playerData.gold = gold;
  record.tutorialData = {.step = static_cast<int>(game::TutorialStep::Done), .completeTutorial = true};
  return record;
}

void GameTest::Boot(const Launch& launch) {
  launch_ = launch;
  // Stored before the game starts, so that the game finds it when it loads. Without a record,
  // whatever is saved already stays.
  if (launch.record) engine::Preferences().SetText(foundation::SaveDataManager::SaveKey, launch.record->ToJson());
  content::StartGame({.cheats = launch.cheats});
  Providers().remoteValues.Serve(engine::JsonNode::Parse(launch.remoteValues, "the test's remote values"));
}

void GameTest::FinishLoading() {
  // Both are needed: before the game is built there is no loading screen either.
  Await("the end of loading", [] { return game::GameControl::Global && !FindElement("Loading screen"); });
  Run(kSettleTime);
}

void GameTest::Play(const Launch& launch) {
  Boot(launch);
  FinishLoading();
}

void GameTest::PlayAgain() {
  Restart();
  // No record is passed on, as it would overwrite the progress just saved.
  Play({.remoteValues = launch_.remoteValues, .cheats = launch_.cheats});
}

void GameTest::WatchAd() {
  Await("an advertisement", [] { return Providers().stage.Card(); });
  // Without the wait before it, this would hold at once, before any card had appeared.
  Await("the advertisement's end", [] { return !Providers().stage.Card(); });
  Run(kSettleTime);
}

void GameTest::SkipAd() {
  Await("an advertisement", [] { return Providers().stage.Card(); });
  finger.Tap("Full-screen card/Close");
  Run(kRewardCheckTime);
}

engine::SceneObject& GameTest::Player() { return *game::GameControl::Global->Player; }

void GameTest::Tap(std::string_view path) {
  finger.Tap(path);
  Run(kSettleTime);
}

std::string GameTest::Toast() { return FindElement("Toast") ? TextOf("Toast") : ""; }

void GameTest::Await(std::string_view what, const std::function<bool()>& condition) {
  if (!RunUntil(condition, kLongestWait)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

}  // namespace support
