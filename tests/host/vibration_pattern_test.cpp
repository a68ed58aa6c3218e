/*
 * Polls vibration patterns at steps of 10 and compares the pulses they give with a table.
 */
#include "host/vibration_pattern.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(VibrationPattern, GivesEachPulseOnceAndRepeatsFromItsIndex) {
  using Pulses = std::vector<std::pair<int64_t, int64_t>>;
  // Durations alternate between wait and pulse. In the second case the pulse at 120 ends at 150,
  // and repeating from index 2 waits 80 more, giving 230 and then 340.
  const struct {
    std::vector<int64_t> durations;
    int repeatFrom;
    Pulses startsAndLengths;
  } cases[] = {
      {{0, 40, 80, 30}, -1, {{0, 40}, {120, 30}}},
      {{0, 40, 80, 30}, 2, {{0, 40}, {120, 30}, {230, 30}, {340, 30}}},
      {{10, 40}, 7, {{10, 40}}},
      {{0, 40, 0, -5}, 2, {{0, 40}}},
  };
  for (const auto& [durations, repeatFrom, expected] : cases) {
    VibrationPattern pattern(durations, repeatFrom);
    Pulses pulses;
    for (int64_t now = 0; now < 400; now += 10) {
      if (const auto length = pattern.TakePulse(now)) pulses.emplace_back(now, *length);
    }
    EXPECT_EQ(pulses, expected);
  }
}

}  // namespace
}  // namespace host
