/*
 * Reads the course and its zones from the map and checks them against each other while reading.
 * The order of the members matters: `halfWidth` bounds `spawnHalfWidth`, and `end` bounds the
 * breakwaters and zones.
 */
#include "content/world/course_plan.h"

namespace content {
namespace {

constexpr float kFarthest = -5000;
constexpr float kWidest = 200;
constexpr float kShortestGround = 6;

}  // namespace

engine::Vec2 ReadInterval(const engine::JsonNode& node) {
  const auto interval = node.As<engine::Vec2>();
  if (interval.x < 1 || interval.y < interval.x) node.Fail("a shortest and a longest time, of at least a second");
  return interval;
}

CoursePlan::CoursePlan(const engine::JsonNode& map)
    : halfWidth(map["course"]["halfWidth"].NumberIn(1, kWidest)),
      spawnHalfWidth(map["course"]["spawnHalfWidth"].NumberIn(0, halfWidth)),
      end(map["course"]["end"].NumberIn(kFarthest, 0)),
      shelters(map["course"]["shelters"].AsList<float>()),
      climbables(map["course"]["climbables"].AsList<engine::Vec3>()) {
  bool roomy = !shelters.empty() && shelters.front() == -trench::kHalfLength;
  // Middles must lie at least 22 apart: after -8, a shelter at -30 leaves ground from -16 to -22,
  // just the 6 required. The last one needs as much before `end`.
  for (size_t i = 0; i < shelters.size(); ++i) roomy &= GroundAfter(i).Length() >= kShortestGround;
  if (!roomy) map["course"]["shelters"].Fail("a list that falls from -8 and leaves ground between the trenches");

  for (const engine::JsonNode& entry : map["course"]["breakwaters"].Items()) {
    breakwaters.push_back({entry["z"].NumberIn(end, 0), entry["jumpLevel"].As<int>()});
  }
  for (const engine::JsonNode& entry : map["zones"].Items()) {
    // Each zone starts where the one before it ended, so spans have no gaps, and each is at least
    // 16 long.
    const float from = zones.empty() ? 0 : zones.back().span.to;
    zones.push_back({entry["rarity"].AsEnum<catalog::BrainrotRarity>(catalog::kRarityNames),
                     {from, entry["endsAt"].NumberIn(end, from - 2 * trench::kHalfLength)},
                     ReadInterval(entry["interval"])});
  }
  if (zones.empty()) map["zones"].Fail("a list of at least one zone");
}

const CoursePlan::Zone& CoursePlan::ZoneAt(float z) const {
  // Zones are in running order, so the first that ends beyond `z` holds it. A `z` exactly on a
  // border belongs to the next zone.
  const auto found = std::ranges::find_if(zones, [&](const Zone& zone) { return z > zone.span.to; });
  return found == zones.end() ? zones.back() : *found;
}

CoursePlan::Span CoursePlan::GroundAfter(size_t shelter) const {
  // Shelters at -8 and -40 leave ground from -16 to -32 after the first.
  const bool isLast = shelter + 1 == shelters.size();
  return {shelters[shelter] - trench::kHalfLength, isLast ? end : shelters[shelter + 1] + trench::kHalfLength};
}

}  // namespace content
