#include "game/bots/bot_avoid_wave_state.h"

#include "engine/core/time.h"
#include "game/bots/bot_control.h"
#include "game/bots/simple_checkpoint.h"

namespace game {
namespace {

/// The nearest checkpoint towards home, or the nearest of all when there is none that way.
engine::SceneObject* ShelterFor(engine::Vec3 bot) {
  if (!SimpleCheckpoint::instance) return nullptr;
  const auto rank = [&](const engine::SceneObject& point) {
    return std::pair(point.Position().z < bot.z, glm::distance(point.Position(), bot));
  };
  engine::SceneObject* best = nullptr;
  for (const auto& point : SimpleCheckpoint::instance->checkpoint) {
    if (point && (!best || rank(*point) < rank(*best))) best = point.Get();
  }
  return best;
}

}  // namespace

float BotAvoidWaveState::maxTimeInState() const { return control.avoidTimeout; }
float BotAvoidWaveState::waitDuration() const { return control.avoidWaitDuration; }

void BotAvoidWaveState::OnEnter() {
  timeInState = 0;
  isWaiting = false;
  control.Animation().Play("Grounded");
  targetCheckpoint = ShelterFor(control.Object().Position());
  control.CurrentAvoidTarget = targetCheckpoint;
  if (targetCheckpoint) return;
  control.TeleportHome();
  control.FSM.ChangeState<BotPatrolState>();
}

void BotAvoidWaveState::OnUpdate() { isWaiting ? Wait() : Run(); }

void BotAvoidWaveState::Run() {
  timeInState += engine::Time().delta;
  if (!targetCheckpoint || engine::HasReached(timeInState, maxTimeInState()))
    return control.FSM.ChangeState<BotPatrolState>();

  if (targetCheckpoint->Position().z <= control.Object().Position().z) {
    control.Move = {};
    isWaiting = true;
    waitElapsed = 0;
  } else {
    control.SteerAt(targetCheckpoint->Position());
    control.Jump = false;
  }
}

void BotAvoidWaveState::Wait() {
  waitElapsed += engine::Time().delta;
  if (control.IsWaveNear(/*onlyOncoming=*/false)) {
    isWaiting = false;
  } else if (engine::HasReached(waitElapsed, waitDuration())) {
    control.FSM.ChangeState<BotGetBrainrotState>();
  }
}

void BotAvoidWaveState::OnExit() {
  control.Move = {};
  control.JumpAtObstacles();
  control.CurrentAvoidTarget = nullptr;
}

}  // namespace game
