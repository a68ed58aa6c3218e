/*
 * Owns the systems of a run and drives them through each frame. The constructor registers the one
 * instance in `current`, through which the free functions at the end reach its members. `RunFrame`
 * takes in input, sends pause notices and sets the clocks before anything else runs; then it
 * either plays the game or, when suspended, only dispatches pointers. Destruction of marked
 * objects and the end-of-frame calls follow in both cases.
 */
#include "engine/engine.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineSetup setup) : setup_(std::move(setup)), random_(setup_.seed), preferences_(setup_.disk) {
  if (current) throw std::logic_error("there is already an engine");
  current = this;
  preferences_.Load();
}

// Components may reach systems from their destructors, so the systems go last.
Engine::~Engine() {
  tasks_.Clear();
  tweens_.Clear();
  scene_.TearDown();
  scenes_ = {};
  resources_ = {};
  shared_.Clear();
  // Cleared last, because `Current` throws without it and destructors run by the steps above may
  // still call the free functions.
  current = nullptr;
}

bool Engine::Exists() { return current != nullptr; }

Engine& Engine::Current() {
  if (!current) throw std::logic_error("there is no engine");
  return *current;
}

void Engine::RunFrame(float seconds) {
  input_.BeginFrame();
  SendPauseNotices();
  AdvanceClocks(seconds);
  shared_.Run(&System::BeginFrame);
  if (suspended_) {
    shared_.Run(&System::DispatchPointers);
  } else {
    scenes_.Advance();
    RunGame();
  }
  scene_.DestroyMarked();
  shared_.Run(&System::EndFrame);
  // Thrown only here, so an abort lets the frame finish its clean-up first. The reason stays set,
  // and later frames would throw it again.
  if (abortReason_) throw DataError(*abortReason_);
}

void Engine::Abort(const DataError& error) {
  if (!abortReason_) abortReason_ = error.what();
}

void Engine::SendPauseNotices() {
  const bool suspended = suspensions_ > 0;
  // `suspended_` changes only here, so it holds for a whole frame. A `Suspend` and its `Resume`
  // between two frames send no notice.
  if (std::exchange(suspended_, suspended) != suspended) scene_.SendPause(suspended);
}

void Engine::AdvanceClocks(float seconds) {
  clocks_.measuredDelta = std::max(seconds, 0.0f);
  // Cutting a long frame keeps a stall from calling for a burst of physics steps; `measuredDelta`
  // keeps the full time.
  clocks_.realDelta = std::min(clocks_.measuredDelta, kLongestFrame);
  clocks_.delta = suspended_ ? 0 : clocks_.realDelta * clocks_.scale;
  clocks_.realNow += clocks_.realDelta;
  clocks_.now += clocks_.delta;
  ++clocks_.frame;
}

void Engine::RunGame() {
  FrameLists& components = scene_.Lists();
  components.RunStarts();
  RunPhysicsSteps();
  shared_.Run(&System::UpdateTriggers);
  shared_.Run(&System::DispatchPointers);
  tasks_.Advance();
  components.RunFrame();
  scene_.Routines().Advance();
  tweens_.Advance();
  shared_.Run(&System::Animate);
  components.RunAfterFrame();
  shared_.Run(&System::PlaceCamera);
}

void Engine::RunPhysicsSteps() {
  // Code run by a step reads the step length as `delta`; the frame's own value returns afterwards.
  // The remainder carries over: a frame of 2.5 steps runs two and leaves half a step for the next.
  const float frameDelta = std::exchange(clocks_.delta, kPhysicsStep);
  clocks_.unstepped += frameDelta;
  while (clocks_.unstepped >= kPhysicsStep) {
    scene_.Lists().RunPhysicsStep();
    shared_.Run(&System::StepBodies);
    clocks_.unstepped -= kPhysicsStep;
  }
  clocks_.delta = frameDelta;
}

void Engine::Quit() {
  // The flag is set before sending, so a `Quit` called from within the notice does nothing.
  if (!std::exchange(quit_, true)) scene_.SendQuit();
}

Clocks& Time() { return Engine::Current().clocks_; }
RandomNumbers& Random() { return Engine::Current().random_; }
Device& CurrentDevice() { return Engine::Current().setup_.device; }
Disk& DataFolder() { return Engine::Current().Setup().disk; }
InputState& Input() { return Engine::Current().input_; }
PreferenceStore& Preferences() { return Engine::Current().preferences_; }
ResourceStore& Resources() { return Engine::Current().resources_; }
SharedObjects& AllShared() { return Engine::Current().shared_; }
Scene& CurrentScene() { return Engine::Current().scene_; }
SceneLoader& Scenes() { return Engine::Current().scenes_; }

TaskHandle StartTask(const Referable& owner, Routine routine) {
  return Engine::Current().tasks_.Start(owner, std::move(routine));
}

Tween& StartTween(const Referable& owner) { return Engine::Current().tweens_.Start(owner); }
void KillTweens(const Referable& owner) { Engine::Current().tweens_.KillAll(owner); }

}  // namespace engine
