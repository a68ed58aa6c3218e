/*
 * Finds the grab point that a hit on a ledge should snap to, and picks the best of several
 * candidate points by rank. It also hides ledges marked invisible and can hold a ledge's rotation
 * against a moving parent.
 */
#include "character/climbing/ledge.h"

#include "engine/graphics/model_renderer.h"

namespace character {
namespace {

constexpr float kNearbyGrab = 0.25f;
constexpr float kSameFace = 0.7f;

}  // namespace

void Ledge::OnCreate() {
  _startRotation = Object().Rotation();
  if (!invisible) return;
  for (auto* renderer : Object().GetAllInChildren<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void Ledge::OnFrame() {
  if (alwaysKeepRotation) Object().SetRotation(_startRotation);
}

engine::SceneObject* Ledge::GetClosestPoint(engine::Vec3 hitPoint, engine::Vec3 normal) const {
  if (grabPoints.empty()) return nullptr;
  const auto distanceTo = [&](const auto& point) { return glm::distance(point->Position(), hitPoint); };
  engine::SceneObject* nearest = std::ranges::min_element(grabPoints, {}, distanceTo)->Get();
  // A limit point or one within 0.25 wins regardless of its direction. Farther away, a point on
  // the same face is dropped so that the hit itself can be used: at 0.4, one facing along the
  // normal gives null, one at a right angle is returned.
  if (nearest->tag == kLedgeLimitTag || distanceTo(nearest) <= kNearbyGrab) return nearest;
  return glm::dot(normal, nearest->Forward()) > kSameFace ? nullptr : nearest;
}

engine::SceneObject* GrabPointFor(const engine::Hit& hit, engine::Vec3 normal) {
  // The hit must have a collider; a collider without a Ledge gives null.
  const Ledge* ledge = hit.collider->Object().Get<Ledge>();
  return ledge ? ledge->GetClosestPoint(hit.point, normal) : nullptr;
}

void ClimbablePoint::SnapTo(const engine::SceneObject* grabPoint) {
  // Null means no snapping, so callers can pass the result of GrabPointFor unchecked.
  if (!grabPoint) return;
  verticalHit.point = grabPoint->Position();
  horizontalHit.normal = grabPoint->Forward();
}

std::optional<ClimbablePoint> HighestRanked(const std::vector<ClimbablePoint>& candidates) {
  if (candidates.empty()) return std::nullopt;
  // Among equal ranks the earliest candidate wins, here and in LowestRanked.
  return std::ranges::max(candidates, {}, &ClimbablePoint::factor);
}

std::optional<ClimbablePoint> LowestRanked(const std::vector<ClimbablePoint>& candidates) {
  if (candidates.empty()) return std::nullopt;
  return std::ranges::min(candidates, {}, &ClimbablePoint::factor);
}

}  // namespace character
