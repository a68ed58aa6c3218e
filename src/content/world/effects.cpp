/*
 * Builds particle effects from their entries in the effects file. `AddEffect` looks an entry up by
 * name, reads it into a style and adds a component with it; the prefabs of the master effect go
 * the same way once they are built.
 */
#include "content/world/effects.h"

#include "engine/core/assets.h"
#include "engine/core/shared.h"
#include "foundation/effects/master_effect.h"

namespace content {
namespace {

using engine::ParticleStyle;

constexpr int kMostParticles = 2000;

// A type of its own, so that `engine::Shared` can hold it; creating one is what reads the file.
struct EffectFile {
  engine::JsonNode effects = engine::ReadAsset("effects.json");
};

// Apart from `count`, a key may be left out: the style's own default is passed as the fallback, so
// defaults live in `ParticleStyle` alone.
ParticleStyle ReadStyle(const engine::JsonNode& node) {
  ParticleStyle style;
  style.count = static_cast<int>(node["count"].IntegerIn(1, kMostParticles));
  style.duration = node["duration"].Or(style.duration);
  style.loop = node["loop"].Or(style.loop);
  style.lifetime = node["lifetime"].Or(style.lifetime);
  style.area = node["area"].Or(style.area);
  style.direction = node["direction"].Or(style.direction);
  style.spread = node["spread"].Or(style.spread);
  style.speed = node["speed"].Or(style.speed);
  style.drag = node["drag"].Or(style.drag);
  style.gravity = node["gravity"].Or(style.gravity);
  if (node["shape"]) style.shape = node["shape"].AsEnum<ParticleStyle::Shape>({"disc", "puff", "square"});
  if (node["icon"]) style.picture = engine::Picture::Icon(node["icon"].As<std::string>());
  style.size = node["size"].Or(style.size);
  style.endScale = node["endScale"].Or(style.endScale);
  style.spin = node["spin"].Or(style.spin);
  style.colors = node["colors"].Or(style.colors);
  return style;
}

engine::Prefab EffectPrefab(const std::string& name) {
  // The name is captured by copy, since the builder can run long after the argument is gone.
  return {name, [name](engine::SceneObject& root) { AddEffect(root, name); }};
}

}  // namespace

engine::ParticleEffect& AddEffect(engine::SceneObject& object, std::string_view name) {
  return object.Add<engine::ParticleEffect>(ReadStyle(engine::Shared<EffectFile>().effects[name]));
}

void AddMasterEffect() {
  engine::CreateObject("Effects").Add<foundation::MasterEffect>().effects = {
      {foundation::EffectType::LightningExplode, EffectPrefab("lightning")},
      {foundation::EffectType::DanceExplosion, EffectPrefab("confetti")},
  };
}

}  // namespace content
