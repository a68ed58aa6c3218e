#pragma once

#include <span>

#include "engine/core/math.h"

namespace support {

/// The shelters are numbered from 0, the one against the plaza.
int ShelterCount();
float ShelterZ(int shelter);
int NearestShelter(float z);
/// At home, or on the floor of a shelter.
bool IsOutOfReach(float z);

struct Waypoint {
  engine::Vec3 at;
  float pause = 0;  ///< Seconds spent there.
};

/// Whether a runner who sets off now gets through the route with time to spare. It knows every wave under way, and
/// fears the worst of those still to come.
bool IsClear(engine::Vec3 from, std::span<const Waypoint> route, float speed);

}  // namespace support
