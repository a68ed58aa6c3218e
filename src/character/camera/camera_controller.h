#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace character {

/// Chooses among the virtual cameras by giving one of them the higher priority. The first one lives for the whole run.
class CameraController : public engine::Component {
 public:
  static inline engine::Ref<CameraController> Instance;

  std::vector<engine::Ref<engine::VirtualCamera>> cameras;

  /// An index outside the list does nothing.
  void SwitchToCamera(int index);
  void SwitchToCamera(engine::VirtualCamera& newCamera);
  /// `delay` is in seconds of game time. When an earlier delayed switch comes due, it calls off this one.
  void SwitchToCameraWithDelay(int index, float delay);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::VirtualCamera> currentCamera;
  engine::TaskHandle cancelToken;
};

}  // namespace character
