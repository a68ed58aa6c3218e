#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace character {

/// A pose that rides on a ledge, as a child of its collider. It outlives a ledge that is destroyed.
class LedgePin {
 public:
  explicit LedgePin(std::string name) : name_(std::move(name)) {}

  /// With no `ledge` it stays still in the world.
  void Place(const engine::Pose& pose, engine::Ref<engine::Collider> ledge);
  void Detach() { Place(Pose(), nullptr); }

  engine::Pose Pose() const { return object_ ? object_->WorldPose() : placed_; }
  engine::Ref<engine::Collider> Carrier() const { return ledge_; }

 private:
  std::string name_;
  engine::Ref<engine::SceneObject> object_;
  engine::Ref<engine::Collider> ledge_;
  engine::Pose placed_;
};

}  // namespace character
