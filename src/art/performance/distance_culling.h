#pragma once

#include <vector>

#include "engine/graphics/model_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/scene/scene_object.h"

namespace art {

/// What the three cullers share: a viewer, and a distance from it.
class DistanceCulling : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetCamera;  ///< If empty at the start, the main camera.
  float cullDistance = 50;

 protected:
  void OnStart() override;
  float DistanceTo(const engine::SceneObject& object) const;
  bool IsInRange() const { return DistanceTo(Object()) <= cullDistance; }
};

/// Switches another object off while it is far from the camera.
class ObjDistanceCulling : public DistanceCulling {
 public:
  engine::Ref<engine::SceneObject> target;
  bool isRevert = false;    ///< Switches it off while it is near instead.
  float checkInterval = 1;  ///< Seconds of game time.

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Tick();

  float timer = 0;
};

/// Hides the renderers and pauses the particle effects that were below its object at the start, while that is far away.
/// Once disabled it checks no more, so it does not suit pooled objects.
class ParticleCulling : public DistanceCulling {
 public:
  float checkInterval = 0.5f;  ///< Seconds of game time; read at the start.

 protected:
  void OnStart() override;
  void OnDisable() override { cullingCoroutine.Cancel(); }

 private:
  engine::Routine DistanceCheckCoroutine();
  void Show(bool shown);

  std::vector<engine::Ref<engine::ParticleEffect>> particleSystems;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  engine::TaskHandle cullingCoroutine;
};

/// Hides the mesh renderers that were below its object at the start, while that is far away. It checks twice a second.
class MeshDistanceCulling : public DistanceCulling {
 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Tick();

  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  float sinceCheck_ = 0;
};

}  // namespace art
