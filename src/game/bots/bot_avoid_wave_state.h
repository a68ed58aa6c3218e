#pragma once

#include "engine/scene/scene_object.h"
#include "game/bots/bot_states.h"

namespace game {

/// Runs back to a checkpoint and waits there until no wave has been near for a while.
class BotAvoidWaveState : public BotState {
 public:
  using BotState::BotState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  float maxTimeInState() const;
  float waitDuration() const;
  void Run();
  bool HasReachedShelter() const;
  void Wait();

  engine::Ref<engine::SceneObject> targetCheckpoint;
  double timeInState = 0;  ///< Counts only the frames of running.
  double waitElapsed = 0;
  bool isWaiting = false;
  bool inShelter = false;  ///< It may have stopped short of the checkpoint, and stays where it stopped.
};

}  // namespace game
