/*
 * Runs a bot by turning the decisions of its states into character input. In a frame, the input
 * set so far goes to the ability scheduler, then waves are checked, then the current state sets
 * `Move` and `Jump`, which the scheduler gets on the next frame. `OnCreate` must add the states
 * before `SetupBase` enters patrol, and `SetupBase` must come before `OnStart`, which uses
 * `Warehouse`.
 */
#include "game/bots/bot_control.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "foundation/pools/object_pool_extensions.h"
#include "foundation/tools/random_util.h"
#include "foundation/tools/split.h"
#include "game/bases/warehouse_control.h"
#include "game/bots/bot_avoid_wave_state.h"
#include "game/brainrots/brainrot_control.h"
#include "game/skins/skin_manager.h"
#include "game/spawners/varorad_spawner.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kArrivalRadius = 0.3f;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  // A bot that has not moved gives a zero `along`, and the division would be 0 / 0. The share is
  // then 0, so the distance is taken from `from`.
  const float share = along == engine::kZero ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
  return glm::distance(point, engine::Lerp(from, to, share));
}

}  // namespace

void BotControl::OnCreate() {
  Carrier::OnCreate();
  _scheduler = Object().Get<character::AbilityScheduler>();
  skinApplier = Object().Get<SkinApplier>();
  lastPosition_ = Object().Position();
  FSM.AddState(std::make_unique<BotPatrolState>(*this));
  FSM.AddState(std::make_unique<BotUpgradeSpeedState>(*this));
  FSM.AddState(std::make_unique<BotGetBrainrotState>(*this));
  FSM.AddState(std::make_unique<BotCarryToBaseState>(*this));
  FSM.AddState(std::make_unique<BotHitState>(*this));
  FSM.AddState(std::make_unique<BotAvoidWaveState>(*this));
}

void BotControl::SetupBase(WarehouseControl& warehouse) {
  Warehouse = warehouse;
  BotPathControl = engine::CurrentScene().Find<game::BotPathControl>();
  FSM.ChangeState<BotPatrolState>();
}

void BotControl::OnStart() {
  skinData = SkinManager::Instance->GetRandomSkin();
  skinApplier->ApplySkin(skinData);
  const std::string_view name = foundation::RandomUtil::GetRandomItem(foundation::Split(listName, ','));
  nameTxt->SetText(name);
  Warehouse->SetupInfo(skinData ? skinData->sprite : engine::Picture(), name);
}

void BotControl::OnFrame() {
  UpdateCharacterActions();
  DetectWave();
  FSM.Update();
  // Stored after the states have run, so that `WalkTo` can still see where the bot was a frame
  // ago.
  lastPosition_ = Object().Position();
  if (showStateInEditor) currentStateName = FSM.CurrentStateName();
}

void BotControl::UpdateCharacterActions() {
  _scheduler->characterActions.move = Move;
  _scheduler->characterActions.jump = Jump;
}

void BotControl::DetectWave() {
  if (FSM.IsCurrentState<BotGetBrainrotState>() && IsWaveNear(/*onlyOncoming=*/true))
    FSM.ChangeState<BotAvoidWaveState>();
}

// Oncoming means at a smaller z than the bot. With a detection distance of 10 and the bot at z 20,
// a wave in line with it at z 12 counts either way, but one at z 28 only when `onlyOncoming` is
// false.
bool BotControl::IsWaveNear(bool onlyOncoming) const {
  if (!VaroradSpawner::Global) return false;
  const Vec3 here = Object().Position();
  return std::ranges::any_of(VaroradSpawner::Global->tsunamis, [&](const auto& wave) {
    return wave && glm::distance(wave->Position(), here) < waveDetectionDistance &&
           (!onlyOncoming || wave->Position().z < here.z);
  });
}

bool BotControl::CheckObstacle(Vec3 direction) const {
  const auto ray = engine::Shape::Point(Object().Position() + engine::kUp * obstacleHeight);
  return engine::Physics()
      .Cast(ray, direction, obstacleCheckDistance, {obstacleMask, engine::Triggers::Ignore})
      .has_value();
}

bool BotControl::IsOnErrand() const {
  return !FSM.IsCurrentState<BotPatrolState>() && !FSM.IsCurrentState<BotUpgradeSpeedState>();
}

void BotControl::SteerAt(Vec3 target) {
  const Vec3 way = target - Object().Position();
  Move = engine::Normalized(engine::Vec2(way.x, way.z));
}

bool BotControl::WalkTo(Vec3 target) {
  using engine::Flat;
  // Tests the whole step, because a fast bot could skip over the radius. From x 0 to x 1 with the
  // target at 0.5, both ends are too far away, but the share is 0.5 and the distance 0.
  const bool arrived =
      DistanceToSegment(Flat(target), Flat(lastPosition_), Flat(Object().Position())) <= kArrivalRadius;
  if (arrived) {
    Move = {};
  } else {
    SteerAt(target);
  }
  return arrived;
}

void BotControl::TeleportHome() { Mover().SetPosition(Warehouse->SpawnPosition()); }

void BotControl::OnDrop() { throw std::logic_error("dropping is not implemented for a bot"); }

void BotControl::LoseBrainrot() {
  if (CurrentBrainrot()) foundation::ObjectPoolExtensions::Recycle(*CurrentBrainrot());
  StopCarry();
}

void BotControl::WaveHit(engine::SceneObject& /*attacker*/, Vec3 /*force*/) {
  // The flag stays set until `BotHitState` exits, so another hit during the reel does not start it
  // again.
  if (std::exchange(IsWaveHit, true)) return;
  LoseBrainrot();
  FSM.ChangeState<BotHitState>();
}

}  // namespace game
