#pragma once

#include <exception>

namespace engine {

/// What becomes of an exception that has ended a callback: it is logged, and the game goes on. A `DataError` ends the
/// run instead, since a game with a broken asset cannot be played.
void ReportFailure(const std::exception& exception);

/// Runs a game callback. An exception ends that callback only.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& exception) {
    ReportFailure(exception);
  }
}

}  // namespace engine
