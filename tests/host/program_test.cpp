/*
 * Runs the whole program in this process through RunProgram, with a temporary data folder, and
 * checks its exit code, its captured output and the files it leaves. A test sets everyFrame first
 * and then calls Launch, which hands it to a Wanderer in the new scene. The Wanderer moves at
 * random, so the printed state depends on the seed, and its quit notice is counted in quits.
 */
#include "host/program.h"

#include <csignal>

#include "host/folder_lock.h"
#include "support/test_engine.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Wanders at random, and tells of the quit notice.
class Wanderer : public engine::Component {
 public:
  // Both functions must be set before they are due, since calling an empty std::function throws.
  std::function<void()> everyFrame;
  std::function<void()> onQuit;

 private:
  void OnFrame() override {
    Object().SetPosition(engine::Random().InUnitBall());
    // Whatever this throws leaves through the frame, which is how a test makes a running game
    // fail.
    everyFrame();
  }
  void OnAppQuit() override { onQuit(); }
};

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { std::filesystem::create_directories(folder); }
  ~ProgramTest() override { std::filesystem::remove_all(folder); }

  // Puts the program's name and the data folder before the given arguments, as in a real argument
  // list. The Wanderer gets a copy of everyFrame, so a later change reaches only the next launch.
  // The count of quits is not reset here and adds up over launches.
  int Launch(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"tidehaul", "--data-dir", folder.c_str()});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunProgram(static_cast<int>(arguments.size()), arguments.data(), [this](const Options&) {
      Wanderer& wanderer = engine::CreateObject("Wanderer").Add<Wanderer>();
      wanderer.everyFrame = everyFrame;
      wanderer.onQuit = [this] { ++quits; };
    });
    complaints = testing::internal::GetCapturedStderr();
    output = testing::internal::GetCapturedStdout();
    return code;
  }

  std::string StateAfter(const char* seed) {
    Launch({"--frames", "5", "--headless", "--seed", seed});
    // The milliseconds per frame differ from run to run, so only the text from the state onwards
    // is compared. Without a state in the output, substr throws.
    return output.substr(output.find("state="));
  }

  // The process number keeps test processes that run side by side out of each other's folder,
  // which the destructor deletes.
  const std::filesystem::path folder = testing::TempDir() + fmt::format("tidehaul_program_{}", getpid());
  std::function<void()> everyFrame = [] {};
  int quits = 0;
  std::string output;
  std::string complaints;
};

TEST_F(ProgramTest, RunsFramesWritesTheScreenshotAndQuits) {
  const std::filesystem::path screenshot = folder / "last.png";
  everyFrame = [] {
    EXPECT_EQ(engine::CurrentDevice().screenSize, engine::Vec2(64, 48));
    EXPECT_EQ(engine::CurrentDevice().network, engine::Network::NotReachable);
  };

  ASSERT_EQ(Launch({"--frames", "3", "--size", "64x48", "--offline", "--screenshot", screenshot.c_str()}), 0);
  // The pattern has to match all of the standard output, so one stray line more would fail it.
  EXPECT_THAT(output, MatchesRegex("frames=3 ms_per_frame=[0-9.]+ draw_calls=[0-9]+ state=[0-9a-f]+\n"));
  EXPECT_GT(std::filesystem::file_size(screenshot), 0u);
  EXPECT_EQ(quits, 1);
}

TEST_F(ProgramTest, TheSeedDecidesTheState) {
  EXPECT_EQ(StateAfter("7"), StateAfter("7"));
  EXPECT_NE(StateAfter("7"), StateAfter("8"));
}

TEST_F(ProgramTest, AnInterruptATerminationAndAHangUpQuitInGoodOrder) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    quits = 0;
    // raise returns only after the handler has run, so the signal falls within the first frame.
    everyFrame = [signal] { std::raise(signal); };
    EXPECT_EQ(Launch({"--frames", "100", "--headless"}), 0) << signal;
    // The space after the 1 matters: without it, frames=100 would match as well.
    EXPECT_THAT(output, HasSubstr("frames=1 ")) << signal;
    EXPECT_EQ(quits, 1) << signal;
  }
}

TEST_F(ProgramTest, AFolderInUseIsNamedAndLeftAloneUntilTheOtherGameLetsGo) {
  const auto names = [this] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::ranges::sort(found);
    return found;
  };
  // A game that got as far as a frame would write its preferences, so their absence shows that the
  // refused one touched nothing.
  everyFrame = [] { engine::Preferences().Flush(); };
  auto otherGame = std::make_optional<FolderLock>(folder);
  EXPECT_NE(Launch({"--frames", "1", "--headless"}), 0);
  EXPECT_THAT(complaints, HasSubstr(fmt::format("the data folder {} is in use", folder.string())));
  EXPECT_EQ(quits, 0);
  EXPECT_THAT(names(), ElementsAre(FolderLock::kFileName));

  otherGame.reset();
  EXPECT_EQ(Launch({"--frames", "1", "--headless"}), 0) << complaints;
  // The lock file stays in the folder after the game has ended.
  EXPECT_THAT(names(), ElementsAre("preferences.json", FolderLock::kFileName));
}

TEST_F(ProgramTest, WhatStopsItIsOneLineAndAFailingExitCode) {
  const auto expectOneLine = [this](std::vector<const char*> arguments, const char* complaint) {
    EXPECT_NE(Launch(std::move(arguments)), 0) << complaint;
    EXPECT_THAT(complaints, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
  };
  // This holds for the rest of the process, as the variables are not put back.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  expectOneLine({}, "no display");
  expectOneLine({"--frames", "1", "--screenshot", "/no/such/folder.png"}, "cannot write");

  everyFrame = [] { engine::ReadAsset("missing.json"); };
  expectOneLine({"--frames", "9", "--headless"}, "assets/missing.json");

  // A directory occupies the name of the new preferences file, so saving has to fail.
  std::filesystem::create_directory(folder / "preferences.json.new");
  everyFrame = [] { engine::Preferences().Flush(); };
  expectOneLine({"--frames", "1", "--headless"}, "could not be saved");
}

TEST_F(ProgramTest, AWrongOptionIsNamedAboveTheUsage) {
  const struct {
    std::vector<const char*> arguments;
    const char* complaint;
  } cases[] = {{{"--size", "0x10"}, "--size"},
               {{"--size", "wide"}, "--size"},
               {{"--scene", "moon"}, "--scene"},
               {{"--frames", "-1"}, "--frames"},
               {{"--headless"}, "--frames"}};
  for (const auto& [arguments, complaint] : cases) {
    EXPECT_NE(Launch(arguments), 0) << complaint;
    // Only the first line counts here, since the usage below it may name the same option.
    EXPECT_THAT(complaints.substr(0, complaints.find('\n')), HasSubstr(complaint));
    EXPECT_THAT(complaints, HasSubstr("Usage: tidehaul"));
  }
}

}  // namespace
}  // namespace host
