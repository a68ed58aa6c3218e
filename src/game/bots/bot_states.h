#pragma once

#include "engine/core/task.h"
#include "foundation/state_machine/state_machine.h"

namespace game {

class BotControl;

/// Base of a bot's states.
class BotState : public foundation::IState {
 public:
  explicit BotState(BotControl& bot) : control(bot) {}

  void OnEnter() override {}

 protected:
  BotControl& control;
};

/// A state that ends by itself after a random number of whole seconds.
class TimedBotState : public BotState {
 public:
  using BotState::BotState;

  void OnExit() override { onChangeState.Cancel(); }

 protected:
  void StartTimer(int fewestSeconds, int mostSeconds);
  virtual void OnTimeUp() = 0;

 private:
  engine::TaskHandle onChangeState;
};

/// Strolls between the waypoints at home.
class BotPatrolState : public TimedBotState {
 public:
  using TimedBotState::TimedBotState;

  void OnEnter() override;
  void OnUpdate() override;

 private:
  void OnTimeUp() override;
  void ChoosePoint();

  int currentIndex = -1;
};

/// Stands on the speed shop's pad for a while. It buys nothing.
class BotUpgradeSpeedState : public TimedBotState {
 public:
  using TimedBotState::TimedBotState;

  void OnEnter() override;
  void OnUpdate() override;

 private:
  void OnTimeUp() override;
};

/// Runs to a zone, where it is handed any brainrot of the catalogue.
class BotGetBrainrotState : public BotState {
 public:
  using BotState::BotState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  size_t currentIndex = 0;
};

/// Runs for the first free slot of its base, without looking back at the waves.
class BotCarryToBaseState : public BotState {
 public:
  using BotState::BotState;

  void OnUpdate() override;
  void OnExit() override;
};

/// Reels for a second, then is put back at its base.
class BotHitState : public BotState {
 public:
  using BotState::BotState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  double timeHit = 0;
};

}  // namespace game
