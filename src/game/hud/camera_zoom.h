#pragma once

#include "engine/camera/third_person_follow.h"
#include "foundation/events/observer.h"

namespace game {

/// Applies the zoom setting to the follow camera.
class CameraZoom : public engine::Component {
 public:
  engine::Ref<engine::ThirdPersonFollow> thirdPersonFollow;
  float minDistance = 2;
  float maxDistance = 4;
  float defaultDistance = 3;  ///< Where there is no saved game to ask.

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnZoom(const foundation::Observer::Data& data);
};

}  // namespace game
