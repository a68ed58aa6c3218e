#pragma once

#include "engine/graphics/block.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Positions, normals and triangles of a shape that fills the unit cube about the origin. A round shape has `sides`
/// sides. The triangles are wound either way.
Mesh UnitShape(BlockShape shape, int sides);

}  // namespace engine
