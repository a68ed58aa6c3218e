#pragma once

#include "content/world/land.h"

namespace content {

/// A trench across the course with its middle at `z`, and all that makes it plain to see from afar. It looks the same
/// in every zone: striped rims, plank ramps, a green floor, green arrows overhead and a watchtower at each end.
void AddShelter(Land& land, float z, float halfWidth);

}  // namespace content
