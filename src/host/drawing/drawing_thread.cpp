/*
 * Runs one closure at a time on a second thread that holds the window's context. The slot `work_`
 * carries the hand-over: while it is full the thread is busy, and it is emptied only after the
 * closure has returned or thrown. `mutex_` guards the slot, the failure and the stop flag, and one
 * condition variable wakes both sides. Exceptions come back through `failure_`.
 */
#include "host/drawing/drawing_thread.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace host {

DrawingThread::DrawingThread(Window& window) : window_(window) {
  window_.LetGoOfContext();
  const auto run = [](void* self) {
    static_cast<DrawingThread*>(self)->Run();
    return 0;
  };
  thread_ = SDL_CreateThread(run, "drawing", this);
  if (!thread_) {
    window_.TakeContext();
    throw std::runtime_error(fmt::format("cannot start the drawing thread ({})", SDL_GetError()));
  }
}

DrawingThread::~DrawingThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // `Run` lets go of the context as its last step, so it must have ended before this thread takes
  // it.
  SDL_WaitThread(thread_, nullptr);
  window_.TakeContext();
}

void DrawingThread::Start(std::function<void()> work) {
  std::unique_lock lock(mutex_);
  WaitUntilIdle(lock);
  work_ = std::move(work);
  lock.unlock();
  changed_.notify_all();
}

void DrawingThread::Finish() {
  std::unique_lock lock(mutex_);
  WaitUntilIdle(lock);
}

void DrawingThread::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !work_; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void DrawingThread::Run() {
  try {
    window_.TakeContext();
  } catch (...) {
    const std::lock_guard lock(mutex_);
    failure_ = std::current_exception();
  }
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return work_ || stopping_; });
    // Stopping counts only once the slot is empty, so work handed over just before destruction is
    // still done.
    if (!work_) break;
    const bool ready = !failure_;  // Without the context nothing is drawn, and the failure waits to be thrown.
    lock.unlock();
    std::exception_ptr failure;
    try {
      if (ready) work_();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) failure_ = failure;
    work_ = nullptr;
    changed_.notify_all();
  }
  lock.unlock();
  try {
    window_.LetGoOfContext();
  } catch (...) {
    // The context is taken up again on the other thread, which reports what fails there.
  }
}

}  // namespace host
