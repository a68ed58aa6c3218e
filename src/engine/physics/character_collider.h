#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_sweep.h"
#include "engine/physics/colliders.h"

namespace engine {

/// An upright capsule, with its foot at the object's position, that goes only where `Move` takes it. It is stopped by
/// the solids that its layer meets, and pushes nothing. Setting the object's position teleports it.
class CharacterCollider : public CapsuleCollider {
 public:
  WalkLimits limits;

  CharacterCollider(float height, float radius) : CapsuleCollider(height, radius, kUp * (0.5f * height)) {}

  /// Leaves whatever it is stuck in, then goes as far along `motion` as it can. Does nothing while switched off.
  void Move(Vec3 motion);

  /// Whether the last move ended on ground that can be stood on.
  bool IsGrounded() const { return footing_.has_value(); }
  /// What the last move achieved, per second.
  Vec3 Velocity() const { return velocity_; }

  bool IsCharacter() const override { return true; }

 protected:
  void OnDisable() override;
  Vec3 TakeTravel(Vec3 displacement, float seconds) override;

 private:
  void GatherObstacles(const Shape& capsule, Vec3 motion);
  void NoticeTeleport();

  std::vector<const Shape*> obstacles_;
  std::optional<Vec3> footing_;
  Vec3 velocity_ = kZero;
  Vec3 lastMoveEnd_ = kZero;
  Vec3 travel_ = kZero;
};

}  // namespace engine
