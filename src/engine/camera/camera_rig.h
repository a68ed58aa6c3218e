#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/system.h"

namespace engine {

/// Gives the main camera the view of the best virtual camera, and glides over when another becomes the best.
/// Reach it through `Shared<CameraRig>()`.
class CameraRig : public System {
 public:
  float blendSeconds = 0.6f;

  bool IsBlending() const { return blendProgress_ < 1; }
  /// The virtual camera that is shown or being blended to, or null.
  VirtualCamera* Shown() const { return shown_.Get(); }

  void Add(VirtualCamera& camera) { cameras_.push_back(&camera); }
  void Remove(VirtualCamera& camera) { std::erase(cameras_, &camera); }
  void PlaceCamera() override;

 private:
  struct View {
    Pose pose;
    float fieldOfView = 0;
  };

  VirtualCamera* Best() const;

  std::vector<VirtualCamera*> cameras_;
  Ref<VirtualCamera> shown_;
  View blendStart_;
  float blendProgress_ = 1;
};

}  // namespace engine
