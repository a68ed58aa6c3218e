/*
 * Walks a list in which entries at even positions are pauses and those at odd positions pulses,
 * optionally looping back to a given entry.
 */
#include "host/vibration_pattern.h"

#include <algorithm>

namespace host {

VibrationPattern::VibrationPattern(std::span<const int64_t> durations, int repeatFrom) {
  for (const int64_t duration : durations) durations_.push_back(std::clamp<int64_t>(duration, 0, INT32_MAX));
  if (repeatFrom < 0 || repeatFrom >= std::ssize(durations_)) return;
  // A loop that takes no time would never let `TakePulse` return.
  if (*std::max_element(durations_.begin() + repeatFrom, durations_.end()) > 0) repeatFrom_ = repeatFrom;
}

// For {100, 50, 200, 30}, a first call at 120 passes the pause, returns 50 and leaves the next
// start at 150. When a late call passes several pulses, only the last is returned.
std::optional<int64_t> VibrationPattern::TakePulse(int64_t elapsed) {
  std::optional<int64_t> pulse;
  while (next_ < durations_.size() && nextStart_ <= elapsed) {
    const int64_t duration = durations_[next_];
    if (next_ % 2 == 1 && duration > 0) pulse = duration;
    nextStart_ += duration;
    if (++next_ == durations_.size() && repeatFrom_) next_ = *repeatFrom_;
  }
  return pulse;
}

}  // namespace host
