/*
 * Records the order of a frame by letting a system and a component write a word into one shared
 * diary from each of their callbacks. The test reads and empties the diary after every step, so
 * each expected list covers one frame and whatever was called just before it. A second test feeds
 * the engine frame lengths directly and compares its clocks with the number of physics steps
 * taken.
 */
#include "engine/engine.h"

#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Diary = std::vector<std::string>;

// Waits before it writes, so starting it leaves no entry; the first one shows where in a frame it
// is resumed.
Routine NoteEveryFrame(Diary* diary, const char* what) {
  while (true) {
    co_await NextFrame{};
    diary->emplace_back(what);
  }
}

/// Notes each step of the engine that a system takes part in.
class SystemWitness : public System {
 public:
  explicit SystemWitness(Diary& diary) : diary_(diary) {}

  void BeginFrame() override { diary_.emplace_back("begin"); }
  void StepBodies() override { diary_.emplace_back("bodies"); }
  void UpdateTriggers() override { diary_.emplace_back("triggers"); }
  void DispatchPointers() override { diary_.emplace_back("pointers"); }
  void Animate() override { diary_.emplace_back("animate"); }
  void PlaceCamera() override { diary_.emplace_back("camera"); }
  void EndFrame() override { diary_.emplace_back("end"); }

 private:
  Diary& diary_;
};

/// Notes its own callbacks, and starts a task, a routine and a tween; it destroys its object after its first frame.
class ComponentWitness : public Component {
 public:
  explicit ComponentWitness(Diary& diary) : diary_(diary) {}

 private:
  void OnCreate() override {
    StartTask(*this, NoteEveryFrame(&diary_, "task"));
    StartRoutine(NoteEveryFrame(&diary_, "routine"));
    StartTween(*this).Step(10, [this](float) { diary_.emplace_back("tween"); });
  }
  void OnStart() override { diary_.emplace_back("start"); }
  void OnPhysicsStep() override { diary_.emplace_back("physics step"); }
  void OnFrame() override { diary_.emplace_back("frame"); }
  // Destroying the object here still lets the frame finish: the camera is placed before the
  // disable and destroy callbacks run.
  void OnAfterFrame() override {
    diary_.emplace_back("after frame");
    Object().Destroy();
  }
  void OnDisable() override { diary_.emplace_back("disable"); }
  void OnDestroy() override { diary_.emplace_back("destroy"); }
  void OnAppPause(bool paused) override { diary_.emplace_back(paused ? "pause" : "resume"); }

  Diary& diary_;
};

class EngineTest : public support::EngineTest {
 protected:
  // Hands over the entries and leaves an empty diary for the next step.
  Diary Read() { return std::exchange(diary, {}); }

  Diary diary;
};

TEST_F(EngineTest, AFrameRunsItsStepsInOrderAndOnlyNoticesAndPointersWhileSuspended) {
  Share<SystemWitness>(diary);
  CreateObject("Witness").Add<ComponentWitness>(diary);
  Engine::Current().Suspend();
  frameTime = 0.04f;  // Two physics steps.
  Step();
  // The component was created before the suspension, yet its start is put off until the first
  // frame that really runs.
  EXPECT_THAT(Read(), ElementsAre("pause", "begin", "pointers", "end"));

  Engine::Current().Resume();
  Step();
  // Each physics step calls the components first and then moves the bodies. There are two steps,
  // not four, so the time of the suspended frame was not saved up. The task runs before the frame
  // callback, the routine and the tween after it.
  EXPECT_THAT(Read(), ElementsAre("resume", "begin", "start", "physics step", "bodies", "physics step", "bodies",
                                  "triggers", "pointers", "task", "frame", "routine", "tween", "animate", "after frame",
                                  "camera", "disable", "destroy", "end"));
  Step();
  // The task, routine and tween went with their object, which leaves only the system's own
  // entries.
  EXPECT_THAT(Read(), ElementsAre("begin", "bodies", "bodies", "triggers", "pointers", "animate", "camera", "end"));
}

TEST_F(EngineTest, ALongFrameCountsAsAThirdOfASecondButIsMeasuredInFull) {
  struct Stepper : Component {
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
  };
  const Stepper& stepper = support::Make<Stepper>();
  Time().scale = 2;
  // The limit applies before the scale: 5 counts as 1/3 and gives a delta of 2/3, 0.25 gives 0.5,
  // and -1 counts as 0 on every clock.
  for (const float seconds : {5.0f, 0.25f, -1.0f}) {
    const int stepsBefore = stepper.steps;
    const double before = Time().realNow;
    Engine::Current().RunFrame(seconds);
    const float counted = std::clamp(seconds, 0.0f, 1.0f / 3);
    EXPECT_FLOAT_EQ(Time().measuredDelta, std::max(seconds, 0.0f)) << seconds;
    EXPECT_FLOAT_EQ(Time().realDelta, counted) << seconds;
    EXPECT_FLOAT_EQ(Time().delta, counted * 2) << seconds;
    EXPECT_FLOAT_EQ(static_cast<float>(Time().realNow - before), counted) << seconds;
    // Game time left over from one frame is less than a physics step, and rounding absorbs it.
    EXPECT_EQ(stepper.steps - stepsBefore, std::lround(counted * 2 / kPhysicsStep)) << seconds;
  }
}

}  // namespace
}  // namespace engine
