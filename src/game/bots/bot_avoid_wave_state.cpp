#include "game/bots/bot_avoid_wave_state.h"

#include "character/movers/mover_base.h"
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
  inShelter = false;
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

  inShelter = inShelter || HasReachedShelter();
  if (inShelter) {
    control.Move = {};
    isWaiting = true;
    waitElapsed = 0;
  } else {
    control.SteerAt(targetCheckpoint->Position());
    control.Jump = false;
  }
}

// What the bot writes moves it only in the next frame: this one still follows what it wrote in the last, and then it
// coasts to a stop. At a low frame rate that frame's path is as long as the trench, so the bot stops in the frame
// that leaves it nearest the checkpoint, and not only once it has passed it.
bool BotAvoidWaveState::HasReachedShelter() const {
  const engine::Vec3 here = control.Object().Position();
  const engine::Vec3 shelter = targetCheckpoint->Position();
  if (shelter.z <= here.z) return true;
  const float stride = glm::length(engine::Flat(control.Mover().GetVelocity())) * engine::Time().delta;
  const auto* mover = control.Object().Get<character::MoverBase>();
  const float coast = mover ? mover->CoastDistance() : 0;
  const float onward = engine::Normalized(engine::Vec2(shelter.x - here.x, shelter.z - here.z)).y;
  const float stopNow = here.z + (stride + coast) * control.Move.y;
  const float stopNext = here.z + stride * control.Move.y + (stride + coast) * onward;
  return std::abs(stopNow - shelter.z) < std::abs(stopNext - shelter.z);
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
