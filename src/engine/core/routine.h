#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// What a routine can `co_await`, besides another routine. A wait is first tested in the frame after it began.
class Wait {
 public:
  virtual ~Wait() = default;
  /// Asked once a frame.
  virtual bool IsOver() = 0;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().wait = this;
  }
  void await_resume() const {}
};

class NextFrame : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Game time. It is over in the first frame that brings the time waited to `seconds`; what that frame brings beyond
/// is not carried over.
class Seconds : public Wait {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  bool IsOver() override;

 private:
  float seconds_;
  double waited_ = 0;
};

/// Real time, whatever the time scale.
class RealSeconds : public Wait {
 public:
  explicit RealSeconds(float seconds) : seconds_(seconds) {}
  bool IsOver() override;

 private:
  float seconds_;
  double waited_ = 0;
};

/// Does not wait at all when the condition already holds.
class Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const { return condition_(); }
  bool IsOver() override { return condition_(); }

 private:
  std::function<bool()> condition_;
};

/// Code that runs over several frames. It does nothing until it is given to `Component::StartRoutine` or `StartTask`,
/// or awaited by another routine. Take parameters by value: they must outlive the call.
class [[nodiscard]] Routine : public Wait {
 public:
  struct promise_type {
    Wait* wait = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : body_(std::exchange(other.body_, {})) {}
  ~Routine() override;

  /// Runs on to the next wait, if the present one is over. True once the routine has ended.
  bool IsOver() override;

  bool await_ready() { return IsOver(); }
  /// Passes on the exception that ended the routine, if one did.
  void await_resume() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> body) : body_(body) {}

  std::coroutine_handle<promise_type> body_;
};

}  // namespace engine
