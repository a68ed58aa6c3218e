#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Each shape fills a box. A wedge is a ramp that rises towards +z; a cylinder and a cone stand along y.
enum class BlockShape { Box, Wedge, Sphere, Cylinder, Cone };

/// One piece of a model, in the model's space.
struct Block {
  BlockShape shape = BlockShape::Box;
  Vec3 at{0};  ///< The centre.
  Vec3 size{1};
  Vec3 turn{0};  ///< Degrees about x, y and z.
  Color color = kWhite;
  int slot = 0;         ///< Which of the model's materials it is drawn with.
  float glow = 0;       ///< 1 shows the plain colour whatever the light.
  bool mirror = false;  ///< Adds a twin across x = 0, on the bone of the other side.
  bool solid = false;   ///< For whoever makes colliders of a model; drawing does not care.
  std::string bone{};   ///< The bone that a jointed renderer moves it with.
};

Bounds BoundsOf(const Block& block);

/// A finely divided surface for water: a profile in the z-y plane, drawn out along x.
/// It faces up where the profile runs towards +z.
struct Sheet {
  struct Point {
    float z = 0;
    float y = 0;
    Color color = kWhite;
    float foam = 0;  ///< From clear (0) to all white (1).
    float sway = 0;  ///< How far the surface heaves here, up to one unit.
  };

  std::vector<Point> profile{};
  Vec3 at{0};
  float width = 1;
  int columns = 1;
  int slot = 0;
};

/// With room for the sway.
Bounds BoundsOf(const Sheet& sheet);

}  // namespace engine
