#pragma once

#include "character/components/health.h"
#include "engine/scene/scene_object.h"

namespace character {

/// Loads the level again a little while after the player has died.
class LevelController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> player;  ///< When left empty, the object tagged "Player".
  float delayToRestartLevel = 3;            ///< Seconds of game time.

  void LoadScene(std::string_view name);

 protected:
  void OnCreate() override;
  void OnEnable() override { _playerHealth->OnDead.Add(this, &LevelController::RestartLevel); }
  void OnDisable() override;

 private:
  void RestartLevel();
  engine::Routine RestartAfterDelay();

  engine::Ref<Health> _playerHealth;
  bool _isRestartingLevel = false;
};

}  // namespace character
