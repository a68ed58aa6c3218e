/*
 * Decides where a bot goes and when it changes its mind. Patrol and the speed shop end on a random
 * timer; the shop leads back to patrol, while patrol leads to the shop or to fetching a brainrot.
 * Fetching leads to carrying, and both carrying and being hit end in patrol. Each state object is
 * made once and entered again and again, so whatever belongs to one visit is reset in `OnEnter`.
 */
#include "game/bots/bot_states.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/timers/time_manager.h"
#include "game/bases/warehouse_control.h"
#include "game/bots/bot_control.h"
#include "game/bots/simple_checkpoint.h"
#include "game/brainrots/brainrot_control.h"

namespace game {
namespace {

using engine::Random;

constexpr int kShortestPatrol = 5;
constexpr int kLongestPatrol = 39;
constexpr int kShortestShopVisit = 10;
constexpr int kLongestShopVisit = 19;
constexpr float kReelTime = 1;

}  // namespace

void TimedBotState::StartTimer(int fewestSeconds, int mostSeconds) {
  onChangeState.Cancel();
  // The upper bound of `Int` is exclusive, hence the + 1: a patrol of 5 to 39 can really last 39
  // seconds.
  const auto seconds = static_cast<float>(Random().Int(fewestSeconds, mostSeconds + 1));
  onChangeState = foundation::TimeManager::Global->SetTimeout(control, seconds, [this] { OnTimeUp(); });
}

void BotPatrolState::OnEnter() {
  control.Animation().Play("Grounded");
  // Marks that no point is chosen yet. The choice waits for `OnUpdate`, which first checks that
  // there are points at all.
  currentIndex = -1;
  StartTimer(kShortestPatrol, kLongestPatrol);
}

void BotPatrolState::OnUpdate() {
  if (!control.BotPathControl || control.BotPathControl->pathPatrols.empty()) {
    control.Move = {};
    return;
  }
  if (currentIndex < 0) ChoosePoint();
  control.JumpAtObstacles();
  if (control.WalkTo(control.BotPathControl->pathPatrols[currentIndex]->Position())) ChoosePoint();
}

void BotPatrolState::ChoosePoint() {
  const auto count = static_cast<int>(control.BotPathControl->pathPatrols.size());
  // Adding 1 to count - 1 and wrapping round avoids picking the same point twice in a row: with 4
  // points and the bot at 2, the sums 3, 4 and 5 give 3, 0 and 1.
  currentIndex = currentIndex < 0 ? Random().Int(0, count) : (currentIndex + Random().Int(1, count)) % count;
}

void BotPatrolState::OnTimeUp() {
  // An even chance, as `Int(0, 2)` gives 0 or 1. With a full base the bot goes to the shop
  // whatever the draw.
  if (Random().Int(0, 2) == 1 && !control.Warehouse->BaseData().IsFull()) {
    control.FSM.ChangeState<BotGetBrainrotState>();
  } else {
    control.FSM.ChangeState<BotUpgradeSpeedState>();
  }
}

void BotUpgradeSpeedState::OnEnter() { StartTimer(kShortestShopVisit, kLongestShopVisit); }
// The answer of `WalkTo` is not needed: the bot stops on arrival and stands there until the timer
// ends the state.
void BotUpgradeSpeedState::OnUpdate() { control.WalkTo(control.BotPathControl->upgradeSpeedPosition->Position()); }
void BotUpgradeSpeedState::OnTimeUp() { control.FSM.ChangeState<BotPatrolState>(); }

void BotGetBrainrotState::OnEnter() { currentIndex = Random().Index(control.BotPathControl->pathBrainrotZones.size()); }

void BotGetBrainrotState::OnUpdate() {
  if (!control.WalkTo(control.BotPathControl->pathBrainrotZones.at(currentIndex)->Position())) {
    return control.JumpAtObstacles();
  }
  control.OnCarry(SpawnBrainrotObject(control.brainrotPrefab, *control.listData->GetBrainrotRandom(),
                                      control.Object().WorldPose()));
  control.FSM.ChangeState<BotCarryToBaseState>();
}

// `Jump` keeps its last value until it is written again, and `BotHitState` for one does not write
// it. Left set, it would keep the bot jumping there.
void BotGetBrainrotState::OnExit() { control.Jump = false; }

void BotCarryToBaseState::OnUpdate() {
  // Looked up afresh on every update, so the bot turns to another slot if its target is filled on
  // the way. Once none is left, it gives up what it carries.
  const int freeIndex = control.Warehouse->BaseData().GetFirstEmptySlotIndex();
  if (freeIndex < 0) {
    control.LoseBrainrot();
  } else {
    WarehouseSlot& slot = *control.Warehouse->Slots()[freeIndex];
    if (!control.WalkTo(slot.Object().Position())) return control.JumpAtObstacles();
    slot.AddBrainrot(*control.CurrentBrainrot(), true);
    control.StopCarry();
  }
  control.FSM.ChangeState<BotPatrolState>();
}

void BotCarryToBaseState::OnExit() { control.Jump = false; }

void BotHitState::OnEnter() {
  timeHit = 0;
  control.Move = {};
  control.Animation().Play("Hit");
}

void BotHitState::OnUpdate() {
  timeHit += engine::Time().delta;
  if (!engine::HasReached(timeHit, kReelTime)) return;
  control.TeleportHome();
  if (SimpleCheckpoint::instance) SimpleCheckpoint::instance->ResetBotCheckpoint(control.Object());
  control.FSM.ChangeState<BotPatrolState>();
}

// From here on a wave can hit the bot again.
void BotHitState::OnExit() { control.IsWaveHit = false; }

}  // namespace game
