/*
 * Starts coroutines, tasks and tweens on one owner component, then steps frames and checks when
 * each of them goes on or ends. CountEvery raises the counter before it waits, so the count shows
 * how often its body has run, the first run at the start included.
 */
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public support::EngineTest {
 protected:
  Routine CountEvery(float seconds) {
    while (true) {
      ++count;
      co_await Seconds{seconds};
    }
  }

  Component& owner = support::Make<Component>();
  int count = 0;
};

TEST_F(RoutineTest, ARoutineEndsWithADeactivationAndATaskOnlyWithItsOwner) {
  owner.StartRoutine(CountEvery(0));
  const TaskHandle task = StartTask(owner, CountEvery(0));
  // Both starts run up to their first wait at once, so the count is 2 before any frame has passed.
  EXPECT_EQ(count, 2);
  owner.Object().SetActive(false);
  owner.Object().SetActive(true);
  // Switching the object back on does not revive the routine; only the task adds its 1.
  Step();
  EXPECT_EQ(count, 3);

  owner.Object().Destroy();
  // The object goes at the end of a frame, so the task still counts once, to 4, and the other four
  // frames add nothing.
  Step(5);
  EXPECT_EQ(count, 4);
  EXPECT_FALSE(task.Running());
}

TEST_F(RoutineTest, OnlyRealWaitsGoOnWhileGameTimeStands) {
  struct Waiter {
    static Routine WaitReal(bool* done) {
      co_await RealSeconds{0.5f};
      *done = true;
    }
  };
  bool done = false;
  owner.StartRoutine(CountEvery(0.1f));
  owner.StartRoutine(Waiter::WaitReal(&done));
  Time().scale = 0;
  Run(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineEndsItsCallerAndIsLogged) {
  struct Nest {
    static Routine Inner() {
      co_await NextFrame{};
      throw std::runtime_error("boom");
    }
    static Routine Outer(int* count) {
      // The exception from the inner routine comes out of this wait, so the increment is not
      // reached.
      co_await Inner();
      ++*count;
    }
  };
  const TaskHandle handle = owner.StartRoutine(Nest::Outer(&count));
  Step(3);
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(count, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(RoutineTest, ATweenPlaysItsStepsThereAndBackAndCompletesOnce) {
  // A sixteenth of a second is exact in binary, so each run of 0.25 covers four whole frames.
  frameTime = 0.0625f;
  float value = -1;
  const auto set = [&](float next) { value = next; };
  const Ref<Tween> tween = StartTween(owner)
                               .To(0.0f, 8.0f, 0.5f, set, Ease::Linear)
                               .Wait(0.25f)
                               .Loops(2, LoopMode::BackAndForth)
                               .OnComplete([&] { ++count; });
  std::vector<float> seen;
  for (int i = 0; i < 7; ++i) {
    Run(0.25f);
    seen.push_back(value);
  }
  // One pass is 0.5 of movement and 0.25 of waiting. The way back starts with the wait, so the
  // value stays at 8 from 0.5 to 1.0, and reaches 0 at 1.5.
  EXPECT_THAT(seen, ElementsAre(4, 8, 8, 8, 4, 0, 0));
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(tween);
}

}  // namespace
}  // namespace engine
