/*
 * Drives a routine frame by frame on a shared scene object. `CallWrapper` is the loop on that
 * object, and calls `Advance` unless the task is paused.
 */
#include "widgets/screen_stack/tasks.h"

#include "engine/core/guarded.h"
#include "engine/scene/scene_object.h"

namespace widgets::ScreenStack::Tasks {

TaskManager& TaskManager::Ensure() {
  if (!singleton) singleton = engine::CreateObject("TaskManager").Add<TaskManager>();
  return *singleton;
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(std::optional<engine::Routine> coroutine) {
  Ensure();
  return std::make_shared<TaskState>(std::move(coroutine));
}

void TaskManager::TaskState::Start() {
  running = true;
  // When the loop was halted, a new one takes up the same `coroutine`, which keeps its progress.
  if (!wrapper_.Running()) wrapper_ = Ensure().StartRoutine(CallWrapper(shared_from_this()));
}

// Only sets flags: the loop sees them in the next frame, leaves the routine unadvanced and raises
// `Finished` with true.
void TaskManager::TaskState::Stop() {
  stopped = true;
  running = false;
}

engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> state) {
  do {
    co_await engine::NextFrame{};
    if (state->running && !state->paused) state->Advance();
  } while (state->running);
  state->Finished.Raise(state->stopped);
}

void TaskManager::TaskState::Advance() {
  // A task without a routine ends at its first step.
  if (coroutine) {
    const bool hasEnded = coroutine->IsOver();  // Asking is what lets a routine take its step.
    if (!hasEnded) return;
    engine::Guarded([this] { coroutine->await_resume(); });  // Logs the exception that ended it, if one did.
    coroutine.reset();
  }
  running = false;
}

Task::Task(std::optional<engine::Routine> routine, bool autoStart) : task(TaskManager::CreateTask(std::move(routine))) {
  task->Finished.Add(this, &Task::TaskFinished);
  if (autoStart) Start();
}

}  // namespace widgets::ScreenStack::Tasks
