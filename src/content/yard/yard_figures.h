#pragma once

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

namespace content::yard {

/// The figure that the player steers: every ability, health, a ragdoll, the pause and the follow camera.
engine::SceneObject& AddPlayer(engine::Vec3 position);

/// A figure on a rigid body that runs round a list of points for ever.
engine::SceneObject& AddJogger(const engine::JsonNode& route);

}  // namespace content::yard
