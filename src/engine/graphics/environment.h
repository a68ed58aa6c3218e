#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// The sun, the sky and the fog: `Shared<Environment>()`. It starts as a fine day.
struct Environment {
  Vec3 towardsSun{-0.48f, 0.78f, 0.40f};
  Color sunlight{0.42f, 0.33f, 0.12f};
  Color skyLight{0.66f, 0.71f, 0.87f};     ///< The ambient light on what faces up.
  Color groundLight{0.74f, 0.68f, 0.70f};  ///< The ambient light on what faces down.

  Color zenith = Color::FromHex(0x2f8df2);
  Color horizon = Color::FromHex(0xcdeefb);  ///< Also the colour of the fog.
  int clouds = 16;
  Color cloudColor = kWhite;
  float starlight = 0;  ///< From no stars (0) to bright ones (1).

  float fogStart = 55;  ///< Distance from the camera.
  float fogEnd = 300;   ///< Keep it inside the camera's far plane.

  bool operator==(const Environment&) const = default;
};

}  // namespace engine
