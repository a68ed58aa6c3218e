#pragma once

#include "engine/graphics/environment.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// The sky about the origin, one unit away, in its final colours. Slot 0 is the dome above the horizon; slot 1 is the
/// clouds, whose rims fade out.
Mesh BuildSky(const Environment& environment);

}  // namespace engine
