#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/model.h"

namespace engine {

/// Merges the blocks and sheets of a model into one mesh. Small round blocks get fewer sides than large ones.
Mesh BuildMesh(const Model& model);

}  // namespace engine
