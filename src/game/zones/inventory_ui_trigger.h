#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/zones/trigger_zone_with_delay.h"

namespace game {

/// The skin booth: stands the player on its stage, in front of its own camera, and opens the inventory.
class InventoryUITrigger : public PanelZone {
 public:
  engine::Ref<engine::SceneObject> teleportPoint;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::SceneObject> triggerZone;  ///< Slides to `pointB` for a visit, and back to `pointA`.
  engine::Ref<engine::SceneObject> pointA, pointB;
  float moveSpeed = 2;

 protected:
  void OnTrigger() override;
  void OnExit() override;

 private:
  void PutOnStage();
  void SlideTo(engine::Vec3 target);
  engine::Routine Slide(engine::Vec3 target);

  engine::Ref<engine::SceneObject> player;
  engine::TaskHandle moveCoroutine;
};

}  // namespace game
