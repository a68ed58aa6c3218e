/*
 * Runs the built game as a separate process and judges it by exit code, by the files it leaves and
 * by the state it prints. This covers what a test inside one process cannot: kills, signals, two
 * games on one folder and a real window. The tests wait for named events in the log before they
 * send a signal, so that the game is known to have got that far.
 */
#include <csignal>
#include <map>
#include <thread>

#include "foundation/save/save_data_manager.h"
#include "support/game_test.h"
#include "support/process.h"

namespace {

using foundation::SaveData;
using foundation::SaveDataManager;
using support::GameCommand;
using support::Process;

/// The built program, in a process of its own, over a real folder.
class RealProgramTest : public testing::Test {
 protected:
  // The record is JSON held as a text value inside the JSON of the preferences, hence the two
  // parses.
  SaveData Stored() const {
    const auto preferences = engine::JsonNode::Parse(folder.Read("preferences.json"), "preferences.json");
    return SaveData::FromJson(preferences[SaveDataManager::SaveKey].As<std::string>());
  }

  std::string StateAfter(const std::string& frames, const std::string& seed) {
    const support::ScratchFolder fresh;
    const std::string summary =
        Process(GameCommand(fresh, {"--headless", "--frames", frames, "--seed", seed})).ReadLine();
    // Without "state=" in the line, find gives npos and substr throws, so a run that ends badly
    // fails the test instead of comparing two empty texts.
    return summary.substr(summary.find("state="));
  }

  // Polls for at least three minutes, 1800 times a tenth of a second. The name is sought as plain
  // text anywhere in the log, so an event left by an earlier run would count too.
  bool AwaitEvent(std::string_view name) const {
    for (int tenths = 0; tenths < 1800; ++tenths) {
      if (folder.Read("events.jsonl").find(name) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  support::ScratchFolder folder;
};

TEST_F(RealProgramTest, TwoRunsWithOneSeedEndInTheSameState) {
  const std::string state = StateAfter("3000", "5");
  EXPECT_EQ(StateAfter("3000", "5"), state);
  EXPECT_NE(StateAfter("3000", "6"), state);
}

TEST_F(RealProgramTest, BeingKilledInTheMiddleOfASaveLeavesTheOldRecord) {
  const SaveData record = support::TrainedPlayer(777);
  engine::FolderDisk disk(folder.Path());
  engine::PreferenceStore store(disk);
  store.SetText(SaveDataManager::SaveKey, record.ToJson());
  store.Flush();

  const auto oneFrame = GameCommand(folder, {"--headless", "--frames", "1"});
  // The limit ends the game part of the way through writing the new file. Its size shows how far
  // it got, and the old file beside it must still hold the whole record.
  for (const size_t bytesWritten : {0, 1, 300}) {
    EXPECT_EQ(Process(oneFrame, {.largestFile = bytesWritten}).Wait().exitCode, -1);
    EXPECT_EQ(folder.Read("preferences.json.new").size(), bytesWritten);
    EXPECT_TRUE(Stored() == record);
  }
  // The unfinished file left by the last kill must not hinder an ordinary run.
  EXPECT_EQ(Process(oneFrame).Wait().exitCode, 0);
  EXPECT_TRUE(Stored() == record);
}

TEST_F(RealProgramTest, ASecondGameOnAFolderInUseFailsAndTouchesNothingUntilTheFirstIsKilled) {
  const auto everything = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      files[entry.path().filename()] = folder.Read(entry.path().filename());
    }
    return files;
  };
  Process first(GameCommand(folder, {"--headless", "--frames", "10000000"}));
  ASSERT_TRUE(AwaitEvent("lobby_enter"));
  first.Signal(SIGSTOP);  // So that the files stand still, once a write under way has ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto before = everything();

  const auto oneFrame = GameCommand(folder, {"--headless", "--frames", "1"});
  EXPECT_EQ(Process(oneFrame).Wait().exitCode, EXIT_FAILURE);
  EXPECT_EQ(everything(), before);

  // SIGKILL also ends a process that is stopped, so no SIGCONT is needed. The folder must then be
  // free with no clean-up by the first game.
  first.Signal(SIGKILL);
  EXPECT_EQ(first.Wait().exitCode, -1);
  EXPECT_EQ(Process(oneFrame).Wait().exitCode, 0);
}

TEST_F(RealProgramTest, AHangUpSavesAsATerminationDoes) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    Process game(GameCommand(folder, {"--headless", "--frames", "10000000"}));
    ASSERT_TRUE(AwaitEvent("lobby_enter")) << signal;
    // With the file gone, whatever Stored reads below was written after this point.
    std::filesystem::remove(folder.Path() / "preferences.json");
    // Otherwise the second pass would find the first game's event and send its signal too early.
    std::filesystem::remove(folder.Path() / "events.jsonl");
    game.Signal(signal);
    EXPECT_EQ(game.Wait().exitCode, 0) << signal;
    EXPECT_NO_THROW(Stored()) << signal;
  }
}

TEST_F(RealProgramTest, InARealWindowKeysMoveThePlayerAndATerminationSaves) {
  Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24"});
  // With -displayfd 1 the server picks a free display and prints its number once it is ready, so
  // this read also waits for the start.
  const std::string display = server.ReadLine();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");

  Process game(GameCommand(folder, {"--size", "640x360", "--seed", "1"}));
  ASSERT_TRUE(AwaitEvent("banner_show"));
  // Moves the pointer to the middle of the window and leaves W held down, as no keyup follows.
  ASSERT_EQ(Process({"xdotool", "mousemove", "320", "180", "keydown", "w"}).Wait().exitCode, 0);
  EXPECT_TRUE(AwaitEvent("checkpoint_1")) << "the player never reached the first shelter";

  std::filesystem::remove(folder.Path() / "preferences.json");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait().exitCode, 0);
  EXPECT_EQ(Stored().level, 2);
  server.Signal(SIGTERM);
  server.Wait();
}

}  // namespace
