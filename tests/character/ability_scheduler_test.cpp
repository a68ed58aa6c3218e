/*
 * Checks how the scheduler picks one of several abilities that want to run, and how a combat
 * narrows that choice. The fake abilities are switched by flags and write their starts and stops
 * to one string, so a test can compare the order of events as text: "AaU" means that A started, A
 * stopped and U started. The fake combat wants to run for as long as the fire action is set.
 */
#include "character/ability_scheduler.h"

#include "support/test_engine.h"

namespace character {
namespace {

/// Writes its name to a shared log: as it is when it starts, in lower case when it stops.
struct Switchable : AbstractAbility {
  Switchable(char letter, int priority, std::string& sharedLog) : name(letter), log(sharedLog) {
    abilityPriority = priority;
  }
  bool ReadyToRun() override {
    ++polls;
    return ready;
  }
  void OnStartAbility() override { log += name; }
  void OnStopAbility() override { log += static_cast<char>(std::tolower(name)); }
  void UpdateAbility() override {
    if (done) StopAbility();
  }

  char name;
  std::string& log;
  bool ready = false;
  bool done = false;
  // Counts how often the scheduler has asked, which shows whether it still considers the ability.
  int polls = 0;
};

struct Duel : AbstractCombat {
  bool CombatReadyToRun() override { return _action->fire; }
  void UpdateCombat() override {
    if (!_action->fire) StopCombat();
  }
  void OnStartCombat() override {}
  void OnStopCombat() override {}
};

class Scheduling : public support::EngineTest {
 protected:
  Scheduling() {
    engine::Instantiate({"Character", [&](engine::SceneObject& root) {
                           scheduler = &root.Add<AbilityScheduler>();
                           first = &root.Add<Switchable>('A', 1, log);
                           second = &root.Add<Switchable>('B', 1, log);
                           urgent = &root.Add<Switchable>('U', 2, log);
                           root.Add<Duel>().AllowedAbilities = {first};
                         }});
  }

  std::string log;
  AbilityScheduler* scheduler;
  Switchable* first;
  Switchable* second;
  Switchable* urgent;
};

TEST_F(Scheduling, OnlyAHigherPriorityTakesOverAndThenEvenInTheFirstMoment) {
  first->ready = second->ready = true;
  Step(2);
  EXPECT_EQ(log, "A");
  EXPECT_EQ(first->polls, 1);
  // B is asked in both steps, while A is no longer asked once it runs. Being ready does not help
  // B, as its priority only equals A's.
  EXPECT_EQ(second->polls, 2);

  urgent->ready = true;
  Step();
  EXPECT_EQ(log, "AaU");
  EXPECT_FALSE(first->IsAbilityRunning());
  EXPECT_EQ(scheduler->LastAbility(), first);
  EXPECT_EQ(scheduler->CurrentAbility(), urgent);
}

TEST_F(Scheduling, AnAbilityCannotStopItselfInItsFirstTenthOfASecond) {
  frameTime = 0.03f;
  first->ready = first->done = true;
  // The ability starts in the first step, so after four it is 3 * 0.03 = 0.09 seconds old and its
  // wish to stop is refused. The fifth step makes it 0.12.
  Step(4);
  EXPECT_EQ(log, "A");
  Step();
  EXPECT_EQ(scheduler->CurrentAbility(), nullptr);
  Step();
  EXPECT_EQ(log, "AaA");
}

TEST_F(Scheduling, ACombatStartsOnAnAllowedAbilityAndKeepsTheOthersOut) {
  scheduler->characterActions.fire = true;
  Step();
  EXPECT_FALSE(scheduler->CurrentCombat());

  first->ready = true;
  Step();
  urgent->ready = true;
  // U outranks A, but it is not among the combat's allowed abilities.
  Step(2);
  EXPECT_EQ(log, "A");

  scheduler->characterActions.fire = false;
  Step(2);
  EXPECT_EQ(log, "AaU");
}

TEST_F(Scheduling, StoppingTheSchedulerEndsTheCombatButNotTheAbility) {
  first->ready = scheduler->characterActions.fire = true;
  Step();
  ASSERT_TRUE(scheduler->CurrentCombat());
  // Any update after the stop fails the test through this handler.
  scheduler->OnUpdatedAbilities.Add(scheduler, [] { ADD_FAILURE(); });
  scheduler->StopScheduler();
  urgent->ready = true;
  Step();
  EXPECT_FALSE(scheduler->CurrentCombat());
  EXPECT_EQ(log, "A");
}

}  // namespace
}  // namespace character
