#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// A touch control that learns of the player when that registers with the game controller. It must have started by
/// then.
class PlayerInputSource : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> player;

 protected:
  void OnStart() override;
  void OnDestroy() override;

  void FindPlayer();
  /// Does nothing while there is no player.
  void SendToPlayer(std::string_view message, engine::Message::Argument value);
};

}  // namespace game
