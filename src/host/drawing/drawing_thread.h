#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

#include "host/window.h"

struct SDL_Thread;

namespace host {

/// Holds the window's context on a thread of its own and does one piece of drawing there at a time, so that the
/// game can go on with the next frame while the driver takes this one. It takes the context from the thread that
/// makes it, and gives it back when it is destroyed.
class DrawingThread {
 public:
  explicit DrawingThread(Window& window);
  DrawingThread(const DrawingThread&) = delete;
  DrawingThread& operator=(const DrawingThread&) = delete;
  ~DrawingThread();

  /// Waits for the piece before, then starts `work`. What that piece threw is thrown here, and `work` is not started.
  void Start(std::function<void()> work);
  /// Waits until the last piece started is done, and throws what it threw.
  void Finish();

 private:
  void Run();
  /// With the lock held.
  void WaitUntilIdle(std::unique_lock<std::mutex>& lock);

  Window& window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> work_;
  std::exception_ptr failure_;
  bool stopping_ = false;
  /// SDL's own, which frees what SDL keeps for the thread when it ends. Last, so that it starts once the rest is ready.
  SDL_Thread* thread_ = nullptr;
};

}  // namespace host
