#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "widgets/screen_ui.h"

namespace game {

/// Offers the two ways back: at the base, or at the last checkpoint for an advertisement.
class DeadUI : public widgets::ScreenUI {
 public:
  std::string keyShow = "show_ads_revive_base";

  void RevivePlayer();
  void RevivePlayerCP();
  engine::Ref<engine::SceneObject> GetTransformSpawn() const;

 private:
  void OnReward();
};

}  // namespace game
