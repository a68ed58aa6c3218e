#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Fades its element and everything below it, or lets fingers through them.
class UiGroup : public Component {
 public:
  float alpha = 1;           ///< What is faded out still takes touches.
  bool takesTouches = true;  ///< When off, fingers reach what lies beneath.

  /// The object's group; one is added if it has none.
  static UiGroup& Of(SceneObject& object) {
    UiGroup* group = object.Get<UiGroup>();
    return group ? *group : object.Add<UiGroup>();
  }
};

}  // namespace engine
