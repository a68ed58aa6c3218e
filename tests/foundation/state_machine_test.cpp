/*
 * Checks how the state machine switches states, using a diary in which each state writes its
 * letter: with a plus on entering, alone on updating and with a minus on leaving. The machine
 * picks states by class, so the letter is a template argument that gives each state its own type.
 * The finished string shows the exact order of calls.
 */
#include "foundation/state_machine/state_machine.h"

#include "support/test_engine.h"

namespace foundation {

template <char Letter>
struct Lettered : IState {
  explicit Lettered(std::string& record) : diary(record) {}
  void OnEnter() override { diary += {'+', Letter}; }
  void OnUpdate() override { diary += Letter; }
  void OnExit() override {
    diary += {'-', Letter};
    // Runs after the entry is made, so whatever the hook sets off appears behind this state's
    // minus.
    if (whenLeft) whenLeft();
  }

  std::string& diary;
  std::function<void()> whenLeft;
};

namespace {

class StateMachineTest : public support::EngineTest {
 protected:
  template <char Letter>
  Lettered<Letter>& Add() {
    auto state = std::make_unique<Lettered<Letter>>(diary);
    // Taken before the move; the state keeps its address when the machine becomes its owner.
    auto& added = *state;
    machine.AddState(std::move(state));
    return added;
  }

  StateMachine machine;
  std::string diary;
};

TEST_F(StateMachineTest, ExitsBeforeEnteringAndIgnoresTheCurrentAndUnknownStates) {
  Add<'a'>();
  Add<'b'>();
  machine.Update();
  EXPECT_EQ(machine.CurrentStateName(), "None");
  machine.ChangeState<Lettered<'a'>>();
  machine.ChangeState<Lettered<'a'>>();
  machine.ChangeState<IState>();
  machine.Update();
  machine.ChangeState<Lettered<'b'>>();
  // The repeated request for a and the unknown IState left no trace, and a stayed current until b
  // was asked for.
  EXPECT_EQ(diary, "+aa-a+b");
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre("State foundation::IState not found!"));
}

TEST_F(StateMachineTest, ALaterStateOfAClassIsTheOneEntered) {
  std::string second;
  Add<'a'>();
  machine.AddState(std::make_unique<Lettered<'a'>>(second));
  machine.ChangeState<Lettered<'a'>>();
  EXPECT_TRUE(machine.IsCurrentState<IState>());
  EXPECT_EQ(diary, "");
  EXPECT_EQ(second, "+a");
}

TEST_F(StateMachineTest, AChangeFromInsideAnExitDoesNotRecurse) {
  Add<'a'>().whenLeft = [&] { machine.ChangeState<Lettered<'c'>>(); };
  Add<'b'>();
  Add<'c'>();
  machine.ChangeState<Lettered<'a'>>();
  machine.ChangeState<Lettered<'b'>>();
  // The hook's change enters c without leaving a a second time; the outer change then leaves c and
  // enters b.
  EXPECT_EQ(diary, "+a-a+c-c+b");
}

}  // namespace
}  // namespace foundation
