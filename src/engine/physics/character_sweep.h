#pragma once

#include <optional>
#include <span>

#include "engine/physics/proximity.h"

namespace engine {

/// What a walking capsule can get over.
struct WalkLimits {
  float slopeLimit = 50.0f;  ///< Degrees; anything steeper is a wall.
  float stepOffset = 0.35f;  ///< The highest step that is climbed without a jump.
  float skinWidth = 0.02f;   ///< The gap kept to everything.
};

/// One move of an upright capsule among fixed obstacles: it slides along walls, follows slopes and climbs steps.
class CharacterSweep {
 public:
  CharacterSweep(const Shape& capsule, const WalkLimits& limits, std::span<const Shape* const> obstacles);

  /// Leaves whatever the capsule is stuck in.
  void PushOut();

  /// `footing` is the normal of the ground on which the capsule stood, if any. Returns the same for afterwards.
  std::optional<Vec3> Move(Vec3 motion, std::optional<Vec3> footing);

  /// How far the capsule has come since the start.
  Vec3 Offset() const { return offset_; }

 private:
  struct Obstruction : Contact {
    const Shape* obstacle = nullptr;
  };

  std::optional<Obstruction> Cast(Vec3 from, Vec3 direction, float distance) const;
  float FreeDistance(Vec3 from, Vec3 direction, float distance) const;
  bool IsWalkable(Vec3 normal) const { return normal.y >= minGroundNormalY_; }
  bool Supports(const Obstruction& obstruction) const;

  void Rise(float height);
  void Walk(Vec3 motion, bool mayStep);
  bool StepUp(Vec3& motion);
  std::optional<Vec3> Descend(float depth);
  std::optional<Vec3> FollowSlopeDown(float stride, Vec3 footing);

  Shape body_;  ///< With its skin.
  WalkLimits limits_;
  std::span<const Shape* const> obstacles_;
  float minGroundNormalY_;
  float soleHeight_;
  Vec3 offset_{0.0f};
};

}  // namespace engine
