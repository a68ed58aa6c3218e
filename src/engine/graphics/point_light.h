#pragma once

#include "engine/core/color.h"
#include "engine/graphics/listed.h"
#include "engine/scene/component.h"

namespace engine {

/// Brightens what is near it. Only the light nearest the camera shines; it casts no shadow and is worked out at the
/// corners of blocks, so it suits figures and props rather than floors.
class PointLight : public Component, public Listed<PointLight> {
 public:
  Color color{1, 0.95f, 0.85f};
  float intensity = 0.5f;
  float range = 6;
};

}  // namespace engine
