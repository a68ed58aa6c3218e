#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/graphics/particle_effect.h"
#include "engine/scene/prefab.h"

namespace foundation {

enum class EffectType { LightningExplode, DanceExplosion };

struct EffectData {
  EffectType type = EffectType::LightningExplode;
  engine::Prefab prefab;
  int preloadCount = 5;
};

/// Keeps particle effects ready by type, and takes each back when it has died out.
class MasterEffect : public engine::Component {
 public:
  static inline engine::Ref<MasterEffect> Global;

  std::vector<EffectData> effects;

  void PlayEffect(EffectType type, engine::Vec3 position, engine::Quat rotation = engine::kNoRotation);
  void ReturnToPool(EffectType type, engine::SceneObject& effect);

 protected:
  void OnCreate() override;

 private:
  engine::SceneObject& CreateEffect(EffectType type);

  std::map<EffectType, std::deque<engine::Ref<engine::SceneObject>>> pool;
  std::map<EffectType, engine::Prefab> prefabs_;
};

/// Plays its object's particles whenever it is enabled, and hands the object back once none is left.
class EffectAutoReturn : public engine::Component {
 public:
  void Init(EffectType effectType);

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  EffectType type = EffectType::LightningExplode;
  engine::Ref<engine::ParticleEffect> ps;
};

}  // namespace foundation
