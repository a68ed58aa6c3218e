/*
 * Virtual cameras enter the rig's list when enabled and leave it when disabled. Placing the camera
 * first lets all of them move, then writes the view of the best one, or a blend towards it, to the
 * main camera.
 */
#include "engine/camera/camera_rig.h"

#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace engine {

void VirtualCamera::OnEnable() { Shared<CameraRig>().Add(*this); }
void VirtualCamera::OnDisable() { Shared<CameraRig>().Remove(*this); }

VirtualCamera* CameraRig::Best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : cameras_) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void CameraRig::PlaceCamera() {
  const Ref<Camera> main = Camera::Main();
  VirtualCamera* best = Best();
  if (!main || !best) return;
  for (VirtualCamera* camera : cameras_) camera->Place(Time().delta);

  if (best != shown_.Get()) {
    // The first camera of a scene has nothing to come from.
    blendProgress_ = shown_ ? 0 : 1;
    // Starting from the main camera's present view, not the previous virtual camera's, keeps a
    // change in the middle of a blend from jumping.
    blendStart_ = {main->Object().WorldPose(), main->fieldOfView};
    shown_ = best;
  }
  blendProgress_ = blendSeconds > 0 ? Clamp01(blendProgress_ + Time().delta / blendSeconds) : 1;

  View view{best->Object().WorldPose(), best->fieldOfView};
  if (IsBlending()) {
    // With 0.6 blend seconds, 0.15 seconds bring the progress to 0.25, which becomes a share of
    // about 0.16.
    const float share = glm::smoothstep(0.0f, 1.0f, blendProgress_);
    view.pose.position = Lerp(blendStart_.pose.position, view.pose.position, share);
    view.pose.rotation = Slerp(blendStart_.pose.rotation, view.pose.rotation, share);
    view.fieldOfView = Lerp(blendStart_.fieldOfView, view.fieldOfView, share);
  }
  main->Object().SetPose(view.pose);
  main->fieldOfView = view.fieldOfView;
}

}  // namespace engine
