#pragma once

#include "engine/graphics/environment.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// The sky about the origin, one unit away, in its final colours. Slot 0 is the dome above the horizon; each slot after
/// it holds the stars or one cloud, whose rims fade out, to be drawn in order over the dome. The clouds go round the
/// sky in order, so that those in view lie in one or two runs of slots.
Mesh BuildSky(const Environment& environment);

}  // namespace engine
