#pragma once

#include "character/components/cast_debug.h"
#include "engine/physics/physics.h"

namespace character {

/// An upright capsule of that whole height around `centre`.
engine::Shape CapsuleAround(engine::Vec3 centre, float height, float radius);
/// An upright capsule that reaches from `bottom` to `top`, two heights above `base`.
engine::Shape CapsuleAbove(engine::Vec3 base, float bottom, float top, float radius);

/// Casts and overlap tests that show themselves on a character's `CastDebug`, if it has one.
struct Probe {
  engine::Ref<CastDebug> debug;
  engine::Filter filter;
  engine::Color color{0, 1, 1, 1};

  /// The same probe for other layers.
  Probe On(engine::LayerMask layers, engine::Triggers triggers = engine::Triggers::Include) const {
    return {debug, {layers, triggers}, color};
  }

  std::optional<engine::Hit> Cast(const engine::Shape& shape, engine::Vec3 direction, float distance) const;
  /// Nearest first, without the colliders that overlap the shape at the start.
  std::vector<engine::Hit> CastAll(const engine::Shape& shape, engine::Vec3 direction, float distance) const;
  bool Overlaps(const engine::Shape& shape) const;
  /// Shows a point of interest.
  void Mark(std::string_view label, engine::Vec3 point) const;

 private:
  void Show(const engine::Shape& shape, engine::Vec3 motion) const;
};

}  // namespace character
