#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Moves its object straight to a target. Whenever the object is switched off it is recycled.
class AutoForwardMove : public engine::Component {
 public:
  float speed = 5;            ///< Units a second.
  bool useWorldSpace = true;  ///< Otherwise the step is taken along the object's own axes.
  bool moveX = true, moveY = true, moveZ = true;
  bool disableWhenReachTarget = true;
  float reachDistance = 0.05f;

  void TargetSetup(engine::Ref<engine::SceneObject> newTarget);

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::SceneObject> target;
  bool hasTarget = false;
};

/// A wave's volume: it roars, and hits every character that it meets.
class VaroradObj : public engine::Component {
 public:
  float pushForce = 20;
  engine::Vec3 direction = engine::kForward;
  engine::Ref<engine::SoundSource> sfxSource;

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { sfxSource->Stop(); }
};

}  // namespace game
