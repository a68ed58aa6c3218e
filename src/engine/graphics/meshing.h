#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/model.h"

namespace engine {

/// Merges the blocks and sheets of a model into one mesh. Small round blocks get fewer sides than large ones. Faces
/// that can only be seen from inside a box of the same slot and bone are left out, unless the slot is translucent.
Mesh BuildMesh(const Model& model);

}  // namespace engine
