#pragma once

#include <vector>

#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Remembers which element each finger pressed, and turns what the finger does into that element's pointer events.
class PointerRouter {
 public:
  /// `hit` is the topmost element under the finger, or null.
  void Press(const Touch& touch, SceneObject* hit);
  void Move(const Touch& touch);
  void Release(const Touch& touch, SceneObject* hit);

  /// Whether the object has a live component that listens to fingers.
  static bool Listens(const SceneObject& object);

 private:
  struct Grip {
    int finger;
    Vec2 pressPosition;
    Ref<SceneObject> target;
    bool inside = true;
  };

  static void Send(PointerAction action, const Grip& grip, const Touch& touch);
  static void HandOverDrag(Grip& grip, const Touch& touch);

  std::vector<Grip> grips_;
};

}  // namespace engine
