#pragma once

#include "engine/physics/collider.h"

namespace game {

/// A volume that acts when the player enters, and then ignores entries for a while.
class TriggerZoneWithDelay : public engine::Component {
 public:
  float delay = 5;  ///< Seconds of game time.

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  virtual void OnTrigger() {}
  /// Comes during the cooldown too.
  virtual void OnExit() {}
  virtual bool CanTrigger(engine::Collider& collider);
  void OnFrame() override;

  engine::Ref<engine::Collider> colliderCurrent;  ///< The player's, from an entry that counted until the exit.

 private:
  bool isCooldown = false;
  double timer = 0;
};

/// A zone that opens a panel. It leaves a player who is hit alone: its panel would replace the one that revives.
class PanelZone : public TriggerZoneWithDelay {
 protected:
  bool CanTrigger(engine::Collider& collider) override;
};

class SpeedShopTrigger : public PanelZone {
 protected:
  void OnTrigger() override;
};

class JumpShopUITrigger : public PanelZone {
 protected:
  void OnTrigger() override;
};

/// The way into the bases: celebrates the brainrot that the player carries across it, in either direction.
class SuccessUITrigger : public TriggerZoneWithDelay {
 protected:
  void OnTrigger() override;
  /// Does the celebrating, and always says no, so that the zone never cools down.
  bool CanTrigger(engine::Collider& collider) override;
};

/// Where no wave reaches, and so the drop button is hidden.
class SafeZoneTrigger : public TriggerZoneWithDelay {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTrigger() override;

 private:
  void OnCarried() { StartRoutine(TriggerSoon()); }
  engine::Routine TriggerSoon();
};

}  // namespace game
