#pragma once

#include "engine/core/ref.h"

namespace engine {

/// A part of the engine with a place in the frame. Each overrides the hooks that it needs; they are listed in the order
/// in which they run. Reach one through `Shared<T>()`.
class System : public Referable {
 public:
  /// After input and notices; provider callbacks belong here. Runs while suspended too.
  virtual void BeginFrame() {}
  /// After the components' `OnPhysicsStep`.
  virtual void StepBodies() {}
  virtual void UpdateTriggers() {}
  /// Runs while suspended too.
  virtual void DispatchPointers() {}
  /// After `OnFrame`, routines and tweens.
  virtual void Animate() {}
  /// After the components' `OnAfterFrame`.
  virtual void PlaceCamera() {}
  /// After the destruction of what was marked, before drawing. Runs while suspended too.
  virtual void EndFrame() {}
};

}  // namespace engine
