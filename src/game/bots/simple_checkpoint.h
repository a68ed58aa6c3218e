#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// The map's checkpoints: where the player revives, and where bots shelter.
class SimpleCheckpoint : public engine::Component {
 public:
  using Point = engine::Ref<engine::SceneObject>;

  static inline engine::Ref<SimpleCheckpoint> instance;

  Point player;                   ///< Found by its tag when left empty.
  std::vector<Point> checkpoint;  ///< From the bases outwards.
  Point startPoint;

  /// The last checkpoint that the player has passed on the way out, or `startPoint`. Empty without a player.
  Point GetCpNearstPS();

  /// Ignores a point that is no checkpoint.
  void RecordBotCheckpoint(const engine::SceneObject& botId, Point passed);
  void ResetBotCheckpoint(const engine::SceneObject& botId);
  /// The one before the bot's last, or `startPoint`.
  Point GetPreviousCheckpoint(const engine::SceneObject& botId) const;

 protected:
  void OnCreate() override;

 private:
  struct Passage {
    engine::Handle bot;
    size_t index;
  };

  std::vector<Passage> botCheckpointHistory;
};

/// On a checkpoint, with its trigger volume: reports the player and records the bots.
class CheckPointTracking : public engine::Component {
 public:
  int id = 0;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
