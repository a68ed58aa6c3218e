#pragma once

#include "catalog/brainrot_rarity.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// A volume that notices the player, and nobody else.
class PlayerZone : public engine::Component {
 public:
  bool IsPlayerInside() const { return isPlayerInside; }

  void OnTriggerEnter(engine::Collider& other) final;
  void OnTriggerExit(engine::Collider& other) final;

 protected:
  virtual void OnPlayerEnter() = 0;
  virtual void OnPlayerExit() = 0;

 private:
  bool isPlayerInside = false;
};

/// The calm theme plays inside it, the driving one outside.
class MusicTriggerZone : public PlayerZone {
 protected:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
};

/// Shows the name of a rarity's zone.
class TriggerNameZone : public PlayerZone {
 public:
  catalog::BrainrotRarity brainrotRarity = catalog::BrainrotRarity::Common;

 protected:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
};

/// Raises whatever the scene has bound to it.
class DetectTriigger : public PlayerZone {
 public:
  engine::Event<> onTrigger, onExitTrigger;

 protected:
  void OnPlayerEnter() override { onTrigger.Raise(); }
  void OnPlayerExit() override { onExitTrigger.Raise(); }
};

}  // namespace game
