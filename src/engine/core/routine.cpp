/*
 * Counts waits in frame time and advances coroutines one wait at a time.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

bool Seconds::IsOver() {
  waited_ += Time().delta;
  return HasReached(waited_, seconds_);
}

bool RealSeconds::IsOver() {
  waited_ += Time().realDelta;
  return HasReached(waited_, seconds_);
}

Routine::~Routine() {
  if (body_) body_.destroy();
}

bool Routine::IsOver() {
  Wait*& wait = body_.promise().wait;
  if (wait && !wait->IsOver()) return false;
  // Cleared before resuming, since the wait may die with the resumed expression and the body may
  // set another.
  wait = nullptr;
  body_.resume();
  return body_.done();
}

void Routine::await_resume() const {
  if (body_.promise().failure) std::rethrow_exception(body_.promise().failure);
}

}  // namespace engine
