#pragma once

#include "engine/scene/component.h"

namespace game {

/// Reports play time as levels: one a minute, and one every five minutes after a run's first ten.
class TrackingLevel : public engine::Component {
 public:
  static inline engine::Ref<TrackingLevel> Instance;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine CountLevels();

  float timer = 0;  ///< Seconds of game time counted in this run.
};

}  // namespace game
