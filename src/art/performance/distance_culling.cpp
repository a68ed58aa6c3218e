/*
 * Switches objects, renderers and particle effects by their distance from a viewer, at intervals
 * rather than on each frame. The base class settles the viewer at the start, so each culler calls
 * its OnStart before the first check. Two cullers count frame time themselves, while the particle
 * one runs a routine.
 */
#include "art/performance/distance_culling.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace art {
namespace {

constexpr float kMeshCheckInterval = 0.5f;

template <class T>
std::vector<engine::Ref<T>> Gather(const engine::SceneObject& root) {
  const std::vector<T*> found = root.GetAllInChildren<T>(engine::Search::All);
  return {found.begin(), found.end()};
}

template <class T>
void SetAllEnabled(const std::vector<engine::Ref<T>>& renderers, bool enabled) {
  for (const engine::Ref<T>& renderer : renderers) {
    // The lists are gathered once at the start, so a reference may have become empty since.
    if (renderer) renderer->SetEnabled(enabled);
  }
}

}  // namespace

void DistanceCulling::OnStart() {
  if (targetCamera) return;
  if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) targetCamera = camera->Object();
}

float DistanceCulling::DistanceTo(const engine::SceneObject& object) const {
  return glm::distance(object.Position(), targetCamera->Position());
}

void ObjDistanceCulling::OnStart() {
  DistanceCulling::OnStart();
  // The first check is made at once, so the target does not wait for a frame to get its right
  // state.
  Tick();
}

void ObjDistanceCulling::OnFrame() {
  timer -= engine::Time().delta;
  if (timer > 0) return;
  // The overrun is dropped, so checks fall on whole frames: with an interval of 1 and frames of
  // 0.3 seconds, they come every fourth frame, 1.2 seconds apart.
  timer = checkInterval;
  Tick();
}

void ObjDistanceCulling::Tick() {
  if (!targetCamera || !target) return;
  const float distance = DistanceTo(*target);
  // At exactly cullDistance the target is active in both modes.
  target->SetActive(isRevert ? distance >= cullDistance : distance <= cullDistance);
}

void ParticleCulling::OnStart() {
  particleSystems = Gather<engine::ParticleEffect>(Object());
  renderers = Gather<engine::Renderer>(Object());
  DistanceCulling::OnStart();
  // Without a camera at this point the routine is not started.
  if (targetCamera) cullingCoroutine = StartRoutine(DistanceCheckCoroutine());
}

engine::Routine ParticleCulling::DistanceCheckCoroutine() {
  const float interval = checkInterval;
  while (true) {
    if (targetCamera) Show(IsInRange());
    co_await engine::Seconds{interval};
  }
}

void ParticleCulling::Show(bool shown) {
  SetAllEnabled(renderers, shown);
  for (const engine::Ref<engine::ParticleEffect>& effect : particleSystems) {
    if (!effect) continue;
    // The state is tested first because this runs at every check, not only when the range changes.
    if (shown && !effect->IsPlaying()) effect->Play();
    if (!shown && effect->IsPlaying()) effect->Pause();
  }
}

void MeshDistanceCulling::OnStart() {
  meshRenderers = Gather<engine::MeshRenderer>(Object());
  DistanceCulling::OnStart();
  Tick();
}

void MeshDistanceCulling::OnFrame() {
  sinceCheck_ += engine::Time().delta;
  if (sinceCheck_ < kMeshCheckInterval) return;
  sinceCheck_ = 0;
  Tick();
}

void MeshDistanceCulling::Tick() {
  if (targetCamera) SetAllEnabled(meshRenderers, IsInRange());
}

}  // namespace art
