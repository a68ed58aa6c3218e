#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace character {

/// Hurts whatever enters its trigger volume, once for each entry.
class DamageTrigger : public engine::Component {
 public:
  int DamagePoints = 50;
  std::string ignoreTag;

  void OnTriggerEnter(engine::Collider& other) override;
};

/// Shows a hint while the player is inside its trigger volume.
class TutorialTrigger : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetTutorial;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void OnCreate() override { targetTutorial->SetActive(false); }
};

}  // namespace character
