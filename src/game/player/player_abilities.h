#pragma once

#include "character/abilities/moving_ability.h"
#include "game/player/player_control.h"

namespace game {

/// Holds the player from a wave's hit until the revival, and lets it die after a second. Give it the highest priority.
class PlayerHit : public character::MovingAbility {
 public:
  bool ReadyToRun() override { return playerControl->IsWaveHit; }
  void UpdateAbility() override;
  /// Called by the revival, so that the next hit starts a second of its own, whatever frame it comes in.
  void EndHit() {
    if (IsAbilityRunning()) InterruptAbility();
  }

 protected:
  void OnCreate() override;
  void OnStartAbility() override;

 private:
  engine::Ref<PlayerControl> playerControl;
  double timeHit = 0;
  bool isDead = false;
};

/// Stands still and poses while a skin is being chosen.
class PlayerLookAround : public character::MovingAbility {
 public:
  std::string animName = "LookAround";
  engine::Ref<engine::SceneObject> pointLight;  ///< Optional.

  bool ReadyToRun() override { return _action->lookAround; }
  void UpdateAbility() override;

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  void StandStill() { _mover->Move(engine::Vec2(0), 0); }
};

}  // namespace game
