#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class WarehouseControl;

/// The event-bus topic that says `GameControl::Player` is set.
inline constexpr std::string_view kPlayerInitTopic = "PlayerInit";

/// Sets the match up: gives out the bases, starts the music and the display, and knows the player.
class GameControl : public engine::Component {
 public:
  static constexpr int kBaseCount = 7;

  static inline engine::Ref<GameControl> Global;

  std::vector<engine::Ref<WarehouseControl>> listBase;
  engine::Ref<engine::SceneObject> Player;
  int IndexBasePlayer = 0;
  std::vector<int> IndexBaseBot;

  void SubcribePlayer(engine::SceneObject& player);
  WarehouseControl* GetPlayerBase() const;
  /// The player gets a random base, or a fixed one during the tutorial; the bots get some of the rest.
  void GeneratePlayer(int botCount);

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
