/*
 * Listens for the player's death while enabled and reloads the scene after a delay. OnCreate has
 * to run before OnEnable, which uses the health found there.
 */
#include "character/components/level_controller.h"

#include "character/tags.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace character {

void LevelController::LoadScene(std::string_view name) { engine::Scenes().Load(name); }

void LevelController::OnCreate() {
  if (!player) player = engine::CurrentScene().FindTagged(kPlayerTag);
  _playerHealth = player->Get<Health>();
}

void LevelController::OnDisable() {
  if (_playerHealth) _playerHealth->OnDead.RemoveAll(this);
}

void LevelController::RestartLevel() {
  if (!_isRestartingLevel) StartRoutine(RestartAfterDelay());
}

engine::Routine LevelController::RestartAfterDelay() {
  // Set before the wait, because a dead player who is hit again raises OnDead again, and that must
  // not start a second reload.
  _isRestartingLevel = true;
  co_await engine::Seconds{delayToRestartLevel};
  engine::Scenes().Reload();
  _isRestartingLevel = false;
}

}  // namespace character
