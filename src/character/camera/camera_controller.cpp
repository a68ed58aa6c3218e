/*
 * Shows a camera by raising its priority above that of the one shown before, at once or after a
 * delay.
 */
#include "character/camera/camera_controller.h"

#include "foundation/singletons/singleton.h"
#include "foundation/timers/time_manager.h"

namespace character {
namespace {

constexpr int kShownPriority = 10;

}  // namespace

void CameraController::OnCreate() { foundation::ClaimSlotForGood(Instance, *this); }

void CameraController::SwitchToCamera(int index) {
  // An index outside the list leaves the current camera on.
  if (index >= 0 && index < std::ssize(cameras)) SwitchToCamera(*cameras[index]);
}

void CameraController::SwitchToCamera(engine::VirtualCamera& newCamera) {
  // Lowered before the other is raised, so switching to the camera already shown leaves it at 10,
  // not 0.
  if (currentCamera) currentCamera->priority = 0;
  currentCamera = newCamera;
  newCamera.priority = kShownPriority;
}

void CameraController::SwitchToCameraWithDelay(int index, float delay) {
  cancelToken = foundation::TimeManager::Global->SetTimeout(*this, delay, [this, index] {
    SwitchToCamera(index);
    std::exchange(cancelToken, {}).Cancel();
  });
}

}  // namespace character
