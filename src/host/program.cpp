#include "host/program.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/quality.h"
#include "host/drawing/screen.h"
#include "host/folder_lock.h"
#include "host/key_fingers.h"
#include "host/machine.h"
#include "host/sound/mixer.h"
#include "host/vibrator.h"
#include "host/window_events.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFixedFrame = 1.0f / 60;
constexpr int kMinimisedFrameRate = 10;

volatile std::sig_atomic_t quitSignalled = 0;

void CatchQuitSignals() {
  quitSignalled = 0;
  // A hang-up is what a closing terminal sends.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });
}

engine::Device DeviceFor(const Options& options, const Window* window) {
  engine::Device device{.screenSize = options.size, .system = DescribeSystem()};
  if (options.offline) device.network = engine::Network::NotReachable;
  if (window) window->DescribeGraphics(device.system);
  return device;
}

/// An engine with the game started in it, over the data folder of the options.
class Game {
 public:
  Game(const Options& options, uint64_t seed, engine::Device device, const StartGame& startGame)
      : disk_(options.dataFolder), engine_({.disk = disk_, .seed = seed, .device = std::move(device)}) {
    engine::Shared<engine::Fonts>();  // A missing font stops the program here, and not at every text.
    startGame(options);
  }

  /// The quit notice saves the game, so it is sent also when a failure ends the run.
  ~Game() { engine_.Quit(); }

  void RunFrame(float seconds) { engine_.RunFrame(seconds); }

  /// Gives the program's exit code: a failure if the last attempt to save was one.
  int Quit() {
    engine_.Quit();
    return engine::Preferences().LastFlushFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
  }

 private:
  engine::FolderDisk disk_;
  engine::Engine engine_;
};

/// Keeps a frame rate on average, without rushing to make up for a long stall.
class Pacer {
 public:
  /// Returns the seconds since the last call.
  float WaitForNextFrame(int frameRate) {
    const Clock::duration period =
        frameRate > 0 ? Clock::duration(std::chrono::seconds(1)) / frameRate : Clock::duration{};
    due_ = std::max(due_ + period, Clock::now() - period);
    std::this_thread::sleep_until(due_);
    const Clock::time_point before = std::exchange(last_, Clock::now());
    return std::chrono::duration<float>(last_ - before).count();
  }

 private:
  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

engine::Pose ListenerPose() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? camera->Object().WorldPose() : engine::Pose{};
}

int Play(const Options& options, const StartGame& startGame) {
  Window window = Window::OnDisplay(options.size);
  Vibrator vibrator;
  engine::Device device = DeviceFor(options, &window);
  device.screenSize = window.SizeInPixels();
  device.readCalendar = ReadCalendar;
  device.openUrl = OpenUrl;
  device.system.hasVibrator = vibrator.IsPresent();
  device.vibrate = std::bind_front(&Vibrator::Play, &vibrator);
  device.cancelVibration = std::bind_front(&Vibrator::Cancel, &vibrator);

  Game game(options, options.seed.value_or(std::random_device()()), std::move(device), startGame);
  engine::Shared<KeyFingers>();
  Screen screen(window);
  std::optional<Mixer> mixer;
  if (auto speakers = SoundDevice::OpenSpeakers()) mixer.emplace(std::move(speakers));

  Pacer pacer;
  for (WindowEvents events(window); !events.Closed() && !quitSignalled;) {
    const int frameRate = events.Minimised() ? kMinimisedFrameRate : engine::Shared<engine::Quality>().targetFrameRate;
    const float seconds = pacer.WaitForNextFrame(frameRate);
    events.Pump();
    game.RunFrame(seconds);
    if (mixer) mixer->Update(ListenerPose());
    vibrator.Update();
    if (!events.Minimised()) screen.Draw();
  }
  return game.Quit();
}

/// Without a window nothing is drawn.
int RunFrames(const Options& options, const StartGame& startGame, Window* window) {
  Game game(options, options.seed.value_or(1), DeviceFor(options, window), startGame);
  std::optional<Screen> screen;
  if (window) screen.emplace(*window);

  DrawCounts counts;
  int frames = 0;
  const Clock::time_point start = Clock::now();
  do {
    game.RunFrame(kFixedFrame);
    if (screen) screen->Draw();
  } while (++frames < *options.frames && !quitSignalled);
  if (screen) counts = screen->Finish();
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;

  if (!options.screenshot.empty()) screen->Read().Save(options.screenshot);
  const int exitCode = game.Quit();  // First, so that nothing which it logs comes after the summary.
  fmt::print("frames={} ms_per_frame={:.3f} draw_calls={} state={:016x}\n", frames, elapsed.count() / frames,
             counts.drawCalls, engine::CurrentScene().StateHash());
  return exitCode;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const StartGame& startGame) {
  try {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    if (options->dataFolder.empty()) options->dataFolder = UserDataFolder();
    const FolderLock lock(options->dataFolder);  // Before anything reads or writes in the folder.
    CatchQuitSignals();
    if (!options->frames) return Play(*options, startGame);
    if (options->headless) return RunFrames(*options, startGame, nullptr);
    Window window = Window::OffScreen();
    return RunFrames(*options, startGame, &window);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tidehaul: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace host
