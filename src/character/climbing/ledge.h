#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/physics/physics.h"

namespace character {

/// The tag of a grab point that is taken from whichever side the ledge is approached.
inline constexpr std::string_view kLedgeLimitTag = "LedgeLimit";

/// Tells climbers more about a collider than its shape does.
class Ledge : public engine::Component {
 public:
  /// Places to hang from; each faces out of the wall. With none, any place will do.
  std::vector<engine::Ref<engine::SceneObject>> grabPoints;
  bool canFreelyJump = false;  ///< A climber may leap sideways from here with no ledge in sight.
  bool invisible = false;
  bool alwaysKeepRotation = false;

  // How a level editor is to show the grab points; the game does not draw them.
  engine::Color grabPointColor{1, 0, 1, 1};
  engine::Color arrowColor{1, 0, 1, 1};
  float grabPointRadius = 0.1f;
  float arrowSize = 0.1f;

  bool CanFreelyJump() const { return canFreelyJump; }
  /// The nearest grab point. With a `normal`, none if that point is far along the very face that was hit.
  engine::SceneObject* GetClosestPoint(engine::Vec3 hitPoint, engine::Vec3 normal = engine::kZero) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Quat _startRotation = engine::kNoRotation;
};

/// The grab point that the `Ledge` of the hit collider offers for the hit, if there is one.
engine::SceneObject* GrabPointFor(const engine::Hit& hit, engine::Vec3 normal = engine::kZero);

/// A place to hang from.
struct ClimbablePoint {
  engine::Hit horizontalHit;  ///< On the wall; its normal points at the climber.
  engine::Hit verticalHit;    ///< On the top.
  float factor = 0;           ///< Its rank; each search has its own measure.

  /// Moves to the grab point; does nothing for none.
  void SnapTo(const engine::SceneObject* grabPoint);
};

/// The first of the candidates with the largest factor, and with the smallest.
std::optional<ClimbablePoint> HighestRanked(const std::vector<ClimbablePoint>& candidates);
std::optional<ClimbablePoint> LowestRanked(const std::vector<ClimbablePoint>& candidates);

}  // namespace character
