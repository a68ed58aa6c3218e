#pragma once

#include "catalog/upgrade_data_so.h"
#include "character/abilities/movement_bonus.h"
#include "character/controllers/orvel_player_controller.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/curve.h"
#include "foundation/events/observer.h"

namespace game {

/// Turns the saved speed and jump levels into the player's bonuses, the pace of the run and the width of the view.
class PlayerUpgrade : public engine::Component, public character::IMovementBonus {
 public:
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;
  engine::Ref<engine::Animator> animator;
  engine::Ref<character::OrvelPlayerController> playerController;

  engine::Curve animSpeedCurve;  ///< From the way to `maxSpeedLevel` to the way to `maxAnimSpeed`, both 0..1.
  float maxSpeedLevel = 220;
  float maxAnimSpeed = 200;
  float maxAnimSpeedReach = 25;  ///< Caps the result.
  float currentAnimSpeed = 1;

  engine::Ref<engine::VirtualCamera> playerCamera;
  int levelFOV = 50;    ///< Running shows `runFOV` from this speed level on.
  int levelFOV2 = 100;  ///< And `runFOV2` above this one.
  float defaultFOV = 60;
  float runFOV = 65;
  float runFOV2 = 70;
  float fovTransitionSpeed = 5;  ///< Seconds.

  bool IsSlowMode = false;  ///< Both tracks count as at their base level.

  float SpeedValue() const override { return speedValue_; }
  float JumpValue() const override { return jumpValue_; }

  void CheckSpeed();
  void CheckJump();
  void CheckAnimationSpeed();
  void UpdateFOV();
  void OnSlowModeChanged(const foundation::Observer::Data& data);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  int BaseLevel(catalog::UpgradeType track) const { return upgradeDataSO->GetData(track)->baseLevel; }
  bool IsRunningFreely() const;

  float speedValue_ = 0;
  float jumpValue_ = 0;
  float currentFOVVelocity = 0;
};

}  // namespace game
