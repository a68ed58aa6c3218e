#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace engine {

/// What the engine is handed, so that a run can be repeated.
struct EngineSetup {
  Disk& disk;  ///< The data folder; it outlives the engine.
  uint64_t seed = 1;
  Device device;
  log::Sink log;                                              ///< Standard error when empty.
  std::filesystem::path programFolder = FindProgramFolder();  ///< Holds assets/ and fonts/.
};

/// One run of the game: everything process-wide lives in it and dies with it. There is one at a time, and the free
/// functions (`Time()`, `Input()`, `CurrentScene()`, `Shared<T>()` and the like) reach into it.
class Engine {
 public:
  explicit Engine(EngineSetup setup);
  Engine(const Engine&) = delete;
  /// Calls nothing of the game: `Quit` first.
  ~Engine();

  static bool Exists();
  static Engine& Current();

  /// Runs one frame that took `seconds` of real time. Throws only when a scene cannot be built or an asset is broken.
  void RunFrame(float seconds);

  /// Pauses the game as a phone does, from the next frame until every `Suspend` has had its `Resume`: a pause notice,
  /// frames without components, game time, routines or tweens, and a resume notice.
  void Suspend() { ++suspensions_; }
  void Resume() { suspensions_ = std::max(suspensions_ - 1, 0); }
  bool Suspended() const { return suspended_; }

  /// Lets the present frame, or the next, end by throwing the first such error.
  void Abort(const DataError& error);
  /// Sends the quit notice, once.
  void Quit();

  const EngineSetup& Setup() const { return setup_; }

 private:
  friend Clocks& Time();
  friend RandomNumbers& Random();
  friend Device& CurrentDevice();
  friend InputState& Input();
  friend PreferenceStore& Preferences();
  friend ResourceStore& Resources();
  friend SharedObjects& AllShared();
  friend Scene& CurrentScene();
  friend SceneLoader& Scenes();
  friend TaskHandle StartTask(const Referable&, Routine);
  friend Tween& StartTween(const Referable&);
  friend void KillTweens(const Referable&);

  void SendPauseNotices();
  void AdvanceClocks(float seconds);
  void RunGame();
  void RunPhysicsSteps();

  EngineSetup setup_;
  Clocks clocks_;
  RandomNumbers random_;
  InputState input_;
  PreferenceStore preferences_;
  ResourceStore resources_;
  SharedObjects shared_;
  Scene scene_;
  SceneLoader scenes_;
  TaskList tasks_;
  TweenList tweens_;
  int suspensions_ = 0;
  bool suspended_ = false;
  bool quit_ = false;
  std::optional<std::string> abortReason_;
};

}  // namespace engine
