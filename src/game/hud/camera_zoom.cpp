/*
 * Sets the follow camera's distance from the saved zoom at the start and from the zoom topic while
 * enabled. Both go through OnZoom.
 */
#include "game/hud/camera_zoom.h"

#include "foundation/save/save_data_manager.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;
using foundation::SaveDataManager;

void CameraZoom::OnStart() {
  if (!thirdPersonFollow) return;
  // Set first, so that it stands when no save manager exists.
  thirdPersonFollow->cameraDistance = defaultDistance;
  if (SaveDataManager::Global) OnZoom(SaveDataManager::Global->GetCameraZoom());
}

void CameraZoom::OnEnable() {
  Observer::Instance().AddObserver(ObserverKey::ZoomCameraKey, {this, &CameraZoom::OnZoom});
}
void CameraZoom::OnDisable() {
  Observer::Instance().RemoveObserver(ObserverKey::ZoomCameraKey, {this, &CameraZoom::OnZoom});
}

void CameraZoom::OnZoom(const Observer::Data& data) {
  const float* zoom = std::get_if<float>(&data);
  // The zoom is a fraction of the range: with distances 2 and 4, 0.25 gives 2.5. A payload that is
  // not a float is ignored.
  if (zoom && thirdPersonFollow) thirdPersonFollow->cameraDistance = engine::Lerp(minDistance, maxDistance, *zoom);
}

}  // namespace game
