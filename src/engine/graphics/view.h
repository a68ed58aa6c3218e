#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/frame.h"

namespace engine {

/// What a camera sees now, under the engine's environment, quality level and nearest point light.
View ViewThrough(const Camera& camera);

/// A close view that just holds the model, in an even light of its own.
View PortraitView(const Model& model);

}  // namespace engine
