#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace host {

/// Walks through the durations of `engine::Device::vibrate`. All times are milliseconds.
class VibrationPattern {
 public:
  VibrationPattern() = default;
  VibrationPattern(std::span<const int64_t> durations, int repeatFrom);

  /// The length of the latest pulse that has begun by `elapsed` and was not taken before.
  std::optional<int64_t> TakePulse(int64_t elapsed);

 private:
  std::vector<int64_t> durations_;
  std::optional<size_t> repeatFrom_;
  size_t next_ = 0;
  int64_t nextStart_ = 0;
};

}  // namespace host
