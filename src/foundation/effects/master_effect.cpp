/*
 * Lends out pooled particle objects and takes them back. OnCreate fills a queue of idle objects
 * for each listed type; PlayEffect takes one from the front and activates it. Its EffectAutoReturn
 * then starts the particles and calls ReturnToPool when they have died out. An object in use is in
 * no queue.
 */
#include "foundation/effects/master_effect.h"

#include "engine/core/log.h"

namespace foundation {
namespace {

std::string_view NameOf(EffectType type) {
  constexpr std::array kNames{"LightningExplode", "DanceExplosion"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace

void MasterEffect::OnCreate() {
  Global = this;
  for (const EffectData& data : effects) {
    // Must come before the loop below, as CreateEffect looks the prefab up here.
    prefabs_[data.type] = data.prefab;
    auto& idle = pool[data.type];
    idle.clear();
    for (int i = 0; i < data.preloadCount; ++i) idle.emplace_back(CreateEffect(data.type));
  }
}

void MasterEffect::PlayEffect(EffectType type, engine::Vec3 position, engine::Quat rotation) {
  const auto found = pool.find(type);
  if (found == pool.end()) return engine::log::Warning("Effect {0} not found!", NameOf(type));

  auto& idle = found->second;
  // The pool grows on demand: with 5 preloaded, a sixth effect at the same time makes a new
  // object, which later joins the queue.
  if (idle.empty()) idle.emplace_back(CreateEffect(type));
  const engine::Ref<engine::SceneObject> effect = idle.front();
  idle.pop_front();
  // Placed before it is activated, because enabling it starts the particles.
  effect->SetPose({position, rotation});
  effect->SetActive(true);
}

void MasterEffect::ReturnToPool(EffectType type, engine::SceneObject& effect) {
  effect.SetActive(false);
  pool.at(type).emplace_back(effect);
}

engine::SceneObject& MasterEffect::CreateEffect(EffectType type) {
  // Inactive, so that Init has set the type and found the particles before the first activation
  // plays them.
  engine::SceneObject& effect = engine::InstantiateInactive(prefabs_.at(type), &Object());
  effect.Add<EffectAutoReturn>().Init(type);
  return effect;
}

void EffectAutoReturn::Init(EffectType effectType) {
  type = effectType;
  ps = Object().Get<engine::ParticleEffect>();
}

void EffectAutoReturn::OnEnable() {
  if (ps) ps->Play();
}

void EffectAutoReturn::OnFrame() {
  if (ps && !ps->IsAlive()) MasterEffect::Global->ReturnToPool(type, Object());
}

}  // namespace foundation
