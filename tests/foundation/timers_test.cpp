/*
 * Checks timers by frame number: `noteFrame` stores the frame in which it was called, and the
 * tests compare these with frames worked out beforehand. Time moves only through Step and Run, by
 * `frameTime` a frame, so the expected frames are exact. Each timer is given an owner, and a
 * timeout must not outlive it.
 */
#include <numeric>

#include "foundation/timers/tick_manager.h"
#include "foundation/timers/time_manager.h"
#include "support/test_engine.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TimersTest : public support::EngineTest {
 protected:
  TimersTest() { frameTime = 0.09375f; }  // Eleven of these are just over a second.

  TimeManager& timers = support::Make<TimeManager>();
  engine::Component& owner = support::Make<engine::Component>();
  std::vector<int> calls;
  const TimeManager::Callback noteFrame = [this] { calls.push_back(static_cast<int>(engine::Time().frame)); };
};

TEST_F(TimersTest, IntervalsAndTicksStretchToWholeFramesAndStandStillWithGameTime) {
  support::Make<TickManager>();
  TickManager::OnTick().Add(&owner, noteFrame);
  timers.SetInterval(owner, 1, noteFrame);
  Step(25);
  engine::Time().scale = 0;
  Step(100);
  engine::Time().scale = 1;
  Step(10);
  // Each pair is the tick and the interval. After frame 22 three frames pass, a hundred stand
  // still, and eight more make eleven: 133. The surplus of a wait is not carried over, or the
  // third pair would come in frame 132.
  EXPECT_THAT(calls, ElementsAre(11, 11, 22, 22, 133, 133));
}

TEST_F(TimersTest, AWaitEndsInTheFirstFrameThatReachesItsTimeWhateverTheFrameRate) {
  support::Make<TickManager>();
  int ticks = 0;
  TickManager::OnTick().Add(&owner, [&] { ++ticks; });
  for (const int rate : {30, 50, 60, 144, 165}) {
    // None of these lengths has an exact binary form, so their sums drift from whole seconds, and
    // still no wait may end a frame early or late.
    frameTime = 1.0f / static_cast<float>(rate);
    calls.clear();
    ticks = 0;
    bool done = false;
    const auto start = static_cast<int>(engine::Time().frame);
    engine::TaskHandle interval = timers.SetInterval(owner, 1, noteFrame);
    timers.StartCountdown(owner, 60, nullptr, [&] { done = true; });
    Step(60 * rate - 1);
    EXPECT_FALSE(done) << rate;
    Step();
    EXPECT_TRUE(done) << rate;
    std::vector<int> onTheSecond;
    for (int second = 1; second <= 60; ++second) onTheSecond.push_back(start + second * rate);
    EXPECT_EQ(calls, onTheSecond) << rate;
    EXPECT_EQ(ticks, 60) << rate;
    // Otherwise it would go on adding its own calls in the next round.
    interval.Cancel();
  }
}

TEST_F(TimersTest, ACountdownTicksDownAndCompletesUnlessCancelled) {
  const auto start = [&](int seconds) {
    calls.clear();
    return timers.StartCountdown(
        owner, seconds, [&](int left) { calls.push_back(left); }, [&] { calls.push_back(0); });
  };
  start(3);
  Run(3.2f);
  EXPECT_THAT(calls, ElementsAre(3, 2, 1, 0));

  engine::TaskHandle handle = start(3);
  Run(1.5f);
  handle.Cancel();
  Run(3);
  EXPECT_THAT(calls, ElementsAre(3, 2));

  // A countdown of zero gives a handle that tests false, yet it completes, without reporting any
  // seconds left.
  EXPECT_FALSE(start(0));
  Step();
  EXPECT_THAT(calls, ElementsAre(0));
}

TEST_F(TimersTest, AFailingCallbackEndsOnlyItselfAndTheQueueStillDrainsEveryFrame) {
  timers.SetInterval(timers, 0, [] { throw std::runtime_error("boom"); });
  timers.SetTimeout(owner, 0.5f, [] { ADD_FAILURE() << "called after its owner's end"; });
  timers.SetInterval(timers, 0, noteFrame);
  timers.SetTimeout(timers, -1, noteFrame);
  owner.Object().Destroy();
  std::vector<int> everyFrame(1000);
  // A zero interval is due again at once, so a queue that ran it twice in a frame would leave a
  // double entry, and one that fell behind a gap.
  std::iota(everyFrame.begin(), everyFrame.end(), static_cast<int>(engine::Time().frame) + 1);
  Step(1000);
  EXPECT_EQ(calls, everyFrame);
  EXPECT_THAT(TakeErrors(), SizeIs(1001));
}

}  // namespace
}  // namespace foundation
