#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

/// A started routine and its owner.
class Task : public Referable {
 public:
  Task(const Referable& owner, Routine routine) : owner_(owner.OwnHandle()), routine_(std::move(routine)) {}

  bool Running() const { return owner_.Alive(); }
  void Cancel() { owner_ = {}; }
  /// An exception is logged and ends the task.
  void Advance();

 private:
  Handle owner_;
  Routine routine_;
  int64_t lastFrame_ = -1;
};

/// Cancels a started routine. Dropping the handle lets the routine run on.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Task& task) : task_(task) {}

  bool Running() const { return task_ && task_->Running(); }
  explicit operator bool() const { return Running(); }
  /// Has no effect on a routine that has ended. One that cancels itself runs on to its next wait.
  void Cancel() {
    if (task_) task_->Cancel();
  }

 private:
  Ref<Task> task_;
};

/// Advances its routines once a frame, in the order they were started.
class TaskList {
 public:
  /// Runs the routine up to its first wait before returning.
  TaskHandle Start(const Referable& owner, Routine routine);
  void Advance();
  void Clear() { tasks_.clear(); }

 private:
  std::vector<std::unique_ptr<Task>> tasks_;
};

/// Starts a routine that the engine advances before any `OnFrame`. Unlike a component's own routines it outlives a
/// deactivation: it ends when it is cancelled or its owner is destroyed.
TaskHandle StartTask(const Referable& owner, Routine routine);

}  // namespace engine
