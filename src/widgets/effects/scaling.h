#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace widgets {

/// A setter for a tween that scales an object evenly.
inline auto ScaleSetter(engine::Ref<engine::SceneObject> object) {
  return [object](float scale) { object->SetLocalScale(engine::Vec3(scale)); };
}

}  // namespace widgets
