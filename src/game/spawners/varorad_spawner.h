#pragma once

#include "game/spawners/random_spawner.h"

namespace game {

/// Launches the waves, and lists those that are under way.
class VaroradSpawner : public RandomSpawner {
 public:
  static inline engine::Ref<VaroradSpawner> Global;

  std::vector<engine::Ref<engine::SceneObject>> tsunamis;
  engine::Ref<engine::SceneObject> endTarget;

  void SetUpObj(engine::SceneObject& object) override;
  /// Always the first, the gentlest, during the tutorial.
  engine::Prefab GetRandomPoolTagByWeight() const override;

 protected:
  void OnCreate() override { Global = this; }
};

/// Takes the waves that reach its volume out of play.
class EndPoint : public engine::Component {
 public:
  engine::LayerMask targetLayer;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
