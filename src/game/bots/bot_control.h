#pragma once

#include "catalog/list_data_so.h"
#include "character/ability_scheduler.h"
#include "engine/graphics/text.h"
#include "foundation/state_machine/state_machine.h"
#include "game/bots/bot_path_control.h"
#include "game/player/carrier.h"
#include "game/skins/skin_applier.h"

namespace game {

/// A rival's mind: a state machine that writes the character's input in place of a finger.
class BotControl : public Carrier {
 public:
  float obstacleCheckDistance = 0.6f;
  float obstacleHeight = 0.3f;
  engine::LayerMask obstacleMask;
  float waveDetectionDistance = 10;
  float avoidWaitDuration = 2;  ///< Seconds at a checkpoint with no wave near.
  float avoidTimeout = 10;      ///< Seconds of running for one before giving up.
  const catalog::ListDataSO* listData = nullptr;
  engine::Prefab brainrotPrefab;
  engine::Ref<engine::SceneObject> brPosition;  ///< Where a carried brainrot sits.
  std::string listName;                         ///< Names to choose from, separated by commas.
  engine::Ref<engine::Text> nameTxt;

  // For the states.
  foundation::StateMachine FSM;
  engine::Ref<game::BotPathControl> BotPathControl;
  engine::Vec2 Move{0};  ///< Along the world's x and z.
  bool Jump = false;

  // For whoever inspects a bot.
  bool showStateInEditor = true;
  bool showAvoidGizmos = true;
  std::string_view currentStateName = "None";
  engine::Ref<engine::SceneObject> CurrentAvoidTarget;

  void SetupBase(WarehouseControl& warehouse);

  void OnCarry(BrainrotControl& brainrot) override { Lift(brainrot, brPosition.Get()); }
  /// Throws: a bot never drops anything.
  void OnDrop() override;
  BrainrotControl* CurrentBrainrot() const { return GetBrainrotInHand(); }
  /// Sends what it carries back to the pool.
  void LoseBrainrot();
  void WaveHit(engine::SceneObject& attacker, engine::Vec3 force) override;

  void UpdateCharacterActions();
  /// Starts a flight when a wave comes near a bot on its way out.
  void DetectWave();
  bool IsWaveNear(bool onlyOncoming) const;
  bool CheckObstacle(engine::Vec3 direction) const;
  /// Away from home: only then does its speed bonus count.
  bool IsOnErrand() const;

  /// Points `Move` at the target, whatever its height.
  void SteerAt(engine::Vec3 target);
  /// The same, but stops and answers true once the last step has passed the target.
  bool WalkTo(engine::Vec3 target);
  void JumpAtObstacles() { Jump = CheckObstacle(Object().Forward()); }
  void TeleportHome();

 protected:
  void OnCreate() override;
  void OnStart() override;
  engine::FrameOrder Order() const override { return engine::FrameOrder::Input; }
  void OnFrame() override;

 private:
  engine::Ref<character::AbilityScheduler> _scheduler;
  engine::Ref<SkinApplier> skinApplier;
  const catalog::SkinData* skinData = nullptr;
  engine::Vec3 lastPosition_ = engine::kZero;
};

}  // namespace game
