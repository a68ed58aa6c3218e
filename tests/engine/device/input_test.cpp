/*
 * Queues two taps of one finger before the first frame and reads six frames, which must yield
 * exactly four phases in order, so that no press or lift is swallowed by the next.
 */
#include "support/test_engine.h"

namespace engine {
namespace {

TEST(Input, TwoTapsWithinOneFrameAreBothSeenWhole) {
  InputState input;
  for (int tap = 0; tap < 2; ++tap) {
    input.PressFinger(0, {10, 10});
    input.LiftFinger(0);
  }
  std::vector<TouchPhase> seen;
  for (int frame = 0; frame < 6; ++frame) {
    input.BeginFrame();
    for (const Touch& touch : input.Touches()) seen.push_back(touch.phase);
  }
  EXPECT_THAT(seen, testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
}

}  // namespace
}  // namespace engine
