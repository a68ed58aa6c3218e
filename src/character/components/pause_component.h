#pragma once

#include "engine/scene/scene_object.h"

namespace character {

/// Stops game time and shows a menu. It sits on the player, where the pause messages arrive.
class PauseComponent : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> pauseMenu;

  void OnPause(bool paused);
  /// A press toggles the pause; a release does nothing.
  void MobilePause(bool pressed);

 protected:
  void OnStart() override;
  void OnMessage(const engine::Message& message) override;

 private:
  bool _isPaused = false;
  // The cursor as it is during play.
  bool lockMode = false;
  bool visible = true;
};

}  // namespace character
