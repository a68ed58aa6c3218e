#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Gives the block figure below `root` the bodies and joints with which it falls limp when the `character::Health` on
/// the root runs out.
void AddRagdoll(engine::SceneObject& root);

}  // namespace content
