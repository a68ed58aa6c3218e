#pragma once

#include "engine/graphics/listed.h"

namespace engine {

class DrawList;
class FrameBuilder;

/// Something in the world that can be seen. It is asked only for a frame that is drawn.
class Drawable : public Listed<Drawable> {
 public:
  /// Tells the frame what to draw, if it is switched on and in view.
  virtual void Submit(FrameBuilder& frame) = 0;
  /// Follows `FrameBuilder::AddFlat`, when it is this one's turn.
  virtual void Paint(DrawList& /*list*/, const FrameBuilder& /*frame*/) const {}

 protected:
  ~Drawable() = default;
};

}  // namespace engine
