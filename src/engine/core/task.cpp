/*
 * Advances started routines at most once a frame, and drops those that have ended, failed, been
 * cancelled or lost their owner.
 */
#include "engine/core/task.h"

#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace engine {

void Task::Advance() {
  const int64_t frame = Time().frame;
  if (!Running() || lastFrame_ == frame) return;
  // Start already advances a task, so the list does not advance it again in the same frame.
  lastFrame_ = frame;
  try {
    if (!routine_.IsOver()) return;
    routine_.await_resume();
  } catch (const std::exception& exception) {
    ReportFailure(exception);
  }
  Cancel();
}

TaskHandle TaskList::Start(const Referable& owner, Routine routine) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
  task.Advance();
  return TaskHandle(task);
}

void TaskList::Advance() {
  // Tasks started meanwhile lie beyond `count`.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->Advance();
  std::erase_if(tasks_, [](const auto& task) { return !task->Running(); });
}

}  // namespace engine
