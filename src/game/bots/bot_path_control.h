#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// The scene's waypoints. Bots walk between them in straight lines.
class BotPathControl : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> pathPatrols;
  engine::Ref<engine::SceneObject> upgradeSpeedPosition;
  std::vector<engine::Ref<engine::SceneObject>> pathBrainrotZones;  ///< At least one.
};

}  // namespace game
