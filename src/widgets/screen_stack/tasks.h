#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace widgets::ScreenStack::Tasks {

/// The component that tasks run on. It belongs to the scene, so a scene change halts them until they are started again.
class TaskManager : public engine::Component {
 public:
  class TaskState : public std::enable_shared_from_this<TaskState> {
   public:
    engine::Event<bool> Finished;  ///< True when it was stopped by hand.

    explicit TaskState(std::optional<engine::Routine> routine) : coroutine(std::move(routine)) {}

    bool Running() const { return running; }
    bool Paused() const { return paused; }

    /// The routine takes its first step in the next frame. Starting a task that is under way does nothing.
    void Start();
    void Stop();
    void Pause() { paused = true; }
    void Unpause() { paused = false; }

   private:
    /// Holds the state, so that it runs on when nobody else does.
    static engine::Routine CallWrapper(std::shared_ptr<TaskState> state);
    void Advance();

    std::optional<engine::Routine> coroutine;
    bool running = false;
    bool paused = false;
    bool stopped = false;
    engine::TaskHandle wrapper_;
  };

  static inline engine::Ref<TaskManager> singleton;

  static std::shared_ptr<TaskState> CreateTask(std::optional<engine::Routine> coroutine);

 private:
  static TaskManager& Ensure();
};

/// A routine that can be paused and stopped, and that tells when it has ended.
class Task : public engine::Referable {
 public:
  engine::Event<bool> Finished;  ///< True when it was stopped by hand.

  explicit Task(std::optional<engine::Routine> routine, bool autoStart = true);

  bool Running() const { return task->Running(); }
  bool Paused() const { return task->Paused(); }
  void Start() { task->Start(); }
  void Stop() { task->Stop(); }
  void Pause() { task->Pause(); }
  void Unpause() { task->Unpause(); }

 private:
  void TaskFinished(bool manual) { Finished.Raise(manual); }

  std::shared_ptr<TaskManager::TaskState> task;
};

}  // namespace widgets::ScreenStack::Tasks
