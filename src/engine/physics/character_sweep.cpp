/*
 * Moves a capsule by straight casts against a fixed list of shapes, adding each free stretch to
 * one shared offset. `PushOut` goes before `Move`, so that the casts start in the clear. Rising
 * motion goes up before it goes sideways; other motion goes sideways before it goes down. A
 * descent may end on ground, whose normal is the footing that allows steps and slope following in
 * the next move.
 */
#include "engine/physics/character_sweep.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The capsule is cast this much thinner than it is, so that the surface along which it slides, and the seams in that
/// surface, do not count as being in its way.
constexpr float kSlack = 0.003f;
constexpr float kMinMove = 1e-5f;
// A cosine: contacts met at a flatter angle than this do not block. It also keeps the division in
// `Cast` bounded.
constexpr float kMinClosingRate = 1e-4f;
constexpr float kMinSupportNormalY = 0.05f;
constexpr float kEdgeProbe = 0.02f;
constexpr int kMaxSlides = 6;
constexpr int kMaxPushes = 6;

// Rise per unit of ground: a normal of (0.6, 0.8, 0) gives 0.75. Needs a normal that points
// upwards.
float Steepness(Vec3 normal) { return glm::length(Flat(normal)) / normal.y; }

}  // namespace

CharacterSweep::CharacterSweep(const Shape& capsule, const WalkLimits& limits, std::span<const Shape* const> obstacles)
    : body_(capsule),
      limits_(limits),
      obstacles_(obstacles),
      minGroundNormalY_(std::cos(glm::radians(limits.slopeLimit))),
      soleHeight_(capsule.centre.y - capsule.halfSize.y - capsule.radius) {
  body_.radius += limits.skinWidth - kSlack;
}

void CharacterSweep::PushOut() {
  const Vec3 start = offset_;
  for (int i = 0; i < kMaxPushes; ++i) {
    bool pushed = false;
    for (const Shape* obstacle : obstacles_) {
      const auto overlap = Penetration(body_.Moved(offset_), *obstacle);
      // Overlaps up to the slack are tolerated, and a push ends one slack clear, so the next round
      // need not push there again.
      if (!overlap || overlap->distance <= kSlack) continue;
      offset_ += overlap->normal * (overlap->distance + kSlack);
      pushed = true;
    }
    if (!pushed) return;
  }
  // Squeezed from two sides: staying put is better than being thrown through one of them.
  offset_ = start;
}

std::optional<Vec3> CharacterSweep::Move(Vec3 motion, std::optional<Vec3> footing) {
  if (motion.y > 0.0f) {
    Rise(motion.y);
    Walk(Flat(motion), false);
    return std::nullopt;
  }
  Walk(Flat(motion), footing.has_value());
  // Even a depth of 0 finds the ground underfoot, because `Cast` looks two slacks further than
  // asked.
  if (const auto ground = Descend(-motion.y)) return ground;
  return footing ? FollowSlopeDown(glm::length(Flat(motion)), *footing) : std::nullopt;
}

std::optional<CharacterSweep::Obstruction> CharacterSweep::Cast(Vec3 from, Vec3 direction, float distance) const {
  const Shape body = body_.Moved(from);
  std::optional<Obstruction> nearest;
  for (const Shape* obstacle : obstacles_) {
    auto contact = Sweep(body, direction, distance + 2.0f * kSlack, *obstacle);
    if (!contact) continue;
    const float closingRate = -glm::dot(contact->normal, direction);
    if (closingRate < kMinClosingRate) continue;

    // The slack is measured across the gap, so a slanting approach stops earlier: a contact at 0.1
    // leaves 0.097 head-on, but 0.094 at a closing rate of 0.5.
    const float freeDistance = contact->distance - kSlack / closingRate;
    // Tiny or negative distances become 0, so that a cast never moves the capsule backwards.
    contact->distance = freeDistance < kSlack * 0.1f ? 0.0f : std::min(freeDistance, distance);
    if (!nearest || contact->distance < nearest->distance) nearest = Obstruction{*contact, obstacle};
  }
  return nearest;
}

float CharacterSweep::FreeDistance(Vec3 from, Vec3 direction, float distance) const {
  const auto obstruction = Cast(from, direction, distance);
  return obstruction ? obstruction->distance : distance;
}

bool CharacterSweep::Supports(const Obstruction& obstruction) const {
  if (IsWalkable(obstruction.normal)) return true;
  if (obstruction.normal.y < kMinSupportNormalY) return false;

  // The round foot meets the edge of a step with a steep normal; what counts is the surface behind the edge.
  const Vec3 inwards = -glm::normalize(Flat(obstruction.normal));
  // The probe starts 0.02 behind the contact and 0.04 above it, and looks down to 0.04 below. A
  // distance of 0 means that it began inside the obstacle, which then rises too steeply to stand
  // on.
  const Shape probe = Shape::Point(obstruction.point + (inwards + 2.0f * kUp) * kEdgeProbe);
  const auto top = Sweep(probe, kDown, 4.0f * kEdgeProbe, *obstruction.obstacle);
  return top && top->distance > 0.0f && IsWalkable(top->normal);
}

void CharacterSweep::Rise(float height) { offset_.y += FreeDistance(offset_, kUp, height); }

void CharacterSweep::Walk(Vec3 motion, bool mayStep) {
  const Vec3 intended = motion;
  Vec3 lastWall(0.0f);
  for (int i = 0; i < kMaxSlides; ++i) {
    const float distance = glm::length(motion);
    if (distance < kMinMove) return;
    const Vec3 direction = motion / distance;
    const auto obstruction = Cast(offset_, direction, distance);
    if (!obstruction) {
      offset_ += motion;
      return;
    }
    offset_ += direction * obstruction->distance;
    // Only the level part of the rest is kept; a walkable slope then gives it a new climb: 0.1
    // against a normal of (-0.6, 0.8, 0) rises by 0.075.
    motion = Flat(direction * (distance - obstruction->distance));

    const Vec3 normal = obstruction->normal;
    if (IsWalkable(normal)) {
      // A slope costs no speed over the ground.
      motion.y = std::max(0.0f, -glm::dot(motion, normal) / normal.y);
      continue;
    }
    if (mayStep && StepUp(motion)) continue;

    if (glm::length(Flat(normal)) < kMinClosingRate) return;
    // A steep face counts as upright, so sliding along it gains no height.
    const Vec3 wall = glm::normalize(Flat(normal));
    motion = ProjectOnPlane(motion, wall);
    // Sliding back into the previous wall or against the intended way would only jitter in the
    // corner. A head-on hit, which leaves nothing to slide, ends here too.
    const bool cornered = glm::dot(motion, lastWall) < -kMinMove || glm::dot(motion, intended) <= 0.0f;
    if (cornered) return;
    lastWall = wall;
  }
}

/// Tries the way over the obstacle ahead. On success, `motion` is what is left to walk.
bool CharacterSweep::StepUp(Vec3& motion) {
  const float distance = glm::length(motion);
  if (distance < kMinMove) return false;
  const Vec3 direction = motion / distance;

  const float lift = FreeDistance(offset_, kUp, limits_.stepOffset);
  const float advance = FreeDistance(offset_ + kUp * lift, direction, distance);
  if (advance < kMinMove) return false;

  const Vec3 above = offset_ + kUp * lift + direction * advance;
  const auto landing = Cast(above, kDown, lift);
  if (landing) {
    // Measured from the ground below the skin, since the round foot can clear an edge higher than
    // the lift. With the default limits a step of 0.35 passes and one of 0.36 does not.
    const float stepHeight = landing->point.y - (soleHeight_ + offset_.y - limits_.skinWidth);
    if (stepHeight > limits_.stepOffset + kSlack || !Supports(*landing)) return false;
  }
  offset_ = above - kUp * (landing ? landing->distance : lift);
  motion = direction * (distance - advance);
  return true;
}

std::optional<Vec3> CharacterSweep::Descend(float depth) {
  Vec3 direction = kDown;
  Vec3 lastFace(0.0f);
  for (int i = 0; i < kMaxSlides; ++i) {
    const auto obstruction = Cast(offset_, direction, depth);
    if (!obstruction) {
      offset_ += direction * depth;
      return std::nullopt;
    }
    offset_ += direction * obstruction->distance;
    if (Supports(*obstruction)) return obstruction->normal;

    Vec3 slide = ProjectOnPlane(direction * (depth - obstruction->distance), obstruction->normal);
    if (glm::dot(slide, lastFace) < -kMinMove) {
      // Runs along the line that both faces share, as sliding on this face alone would lead back
      // into the last one.
      const Vec3 crease = glm::cross(lastFace, obstruction->normal);
      slide = crease * (glm::dot(slide, crease) / std::max(glm::dot(crease, crease), kMinMove));
      // Wedged between two steep faces is as good as standing.
      if (slide.y > -kMinMove) return kUp;
    }
    depth = glm::length(slide);
    if (depth < kMinMove) return std::nullopt;
    direction = slide / depth;
    lastFace = obstruction->normal;
  }
  return std::nullopt;
}

/// Keeps a fast walker on a slope that falls away under it, but never pulls it down over a drop.
std::optional<Vec3> CharacterSweep::FollowSlopeDown(float stride, Vec3 footing) {
  const auto ground = Cast(offset_, kDown, stride * std::tan(glm::radians(limits_.slopeLimit)));
  if (!ground || !IsWalkable(ground->normal)) return std::nullopt;

  // A footing on the edge of a step can be steeper than the limit and must not stretch the reach.
  const float steepness = std::max(Steepness(ground->normal), IsWalkable(footing) ? Steepness(footing) : 0.0f);
  // A stride of 0.1 on a slope of 0.75 may drop by 0.078, but off a level ledge onto level ground
  // by just 0.003, so there the walker falls.
  if (ground->distance > stride * steepness + kSlack) return std::nullopt;
  offset_.y -= ground->distance;
  return ground->normal;
}

}  // namespace engine
