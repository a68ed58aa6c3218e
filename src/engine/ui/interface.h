#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class DrawList;

/// All the canvases, reached by `Shared<Interface>()`: it paints them, and hands them the fingers.
/// A frame that is not drawn, and in which no finger moves, costs it nothing.
class Interface : public System {
 public:
  /// A finger has landed, on that element or on none.
  Event<SceneObject*> onPress;

  Interface();

  /// The topmost element that takes a touch at that pixel, or null.
  SceneObject* ElementAt(Vec2 pixel) const;
  /// The enabled canvases, the lowest first.
  std::span<const Ref<Canvas>> Canvases() const { return canvases_; }

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void DispatchPointers() override;

 private:
  void Paint(DrawList& list) const;

  std::vector<Ref<Canvas>> canvases_;
  PointerRouter router_;
};

}  // namespace engine
