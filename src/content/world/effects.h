#pragma once

#include "engine/graphics/particle_effect.h"

namespace content {

/// Adds the effect of that name in assets/effects.json.
engine::ParticleEffect& AddEffect(engine::SceneObject& object, std::string_view name);

/// The scene's `MasterEffect`, with an effect for every type.
void AddMasterEffect();

}  // namespace content
