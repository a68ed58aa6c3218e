/*
 * Plans and makes the trips between the base and the brainrots on the course, where z falls and
 * shelter numbers rise with the distance from home. A route is laid out first, with its pauses at
 * walls, and a dash between shelters starts only if `IsClear` accepts that route at the present
 * speed. `Take` repeats such attempts until a brainrot is in hand, and `GoHome` returns by shelter
 * 0 and the plaza. A wave hit or lost patience makes the trip out fail.
 */
#include "content/character_rig.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/spawners/brainrot_zone_spawner.h"
#include "support/pilot.h"

namespace support {
namespace {

using engine::Vec3;
using game::BrainrotControl;

constexpr float kLaneHalfWidth = 24;  ///< The things to climb stand outside it.
constexpr float kThinkingTime = 0.1f;
constexpr float kTakingTime = 0.6f;
constexpr float kReach = 2;
constexpr float kWallTime = 0.5f;  ///< What getting over one may cost.
constexpr int kShortestLife = 8;   ///< Seconds that a brainrot must have left to be worth going for.

Vec3 InShelter(int shelter, float x) { return {std::clamp(x, -kLaneHalfWidth, kLaneHalfWidth), 0, ShelterZ(shelter)}; }

/// The shelter on the home side of that place.
int ShelterBefore(float z) {
  // If the nearest shelter is 3 but lies beyond z, the answer is 2.
  const int nearest = NearestShelter(z);
  return ShelterZ(nearest) < z ? nearest - 1 : nearest;
}

/// The route there, with a pause at each wall on the way.
std::vector<Waypoint> RouteOverWalls(Vec3 from, Vec3 to) {
  const Vec3 way = engine::Flat(to - from);
  std::vector<Waypoint> route;
  for (const engine::Hit& wall :
       engine::Physics().CastAll(engine::Shape::Point(engine::Flat(from) + engine::kUp), engine::Normalized(way),
                                 glm::length(way), {content::kGroundLayers, engine::Triggers::Ignore})) {
    route.push_back({wall.point, kWallTime});
  }
  // The goal is always the last waypoint, so a clear way gives one and two walls give three. A
  // size above 1 therefore means a wall.
  route.push_back({to});
  return route;
}

/// The one that lies nearest to home.
BrainrotControl* EasiestOf(catalog::BrainrotRarity zone) {
  BrainrotControl* easiest = nullptr;
  for (const auto& brainrot : *game::BrainrotListManager::Instance->GetByRarity(zone)) {
    const float z = brainrot->Object().Position().z;
    // On the home side of shelter 0, `ShelterBefore` could answer -1, so nothing there is
    // considered.
    if (z > ShelterZ(0) || brainrot->timerToDisableRemain < kShortestLife) continue;
    if (!easiest || z > easiest->Object().Position().z) easiest = brainrot.Get();
  }
  return easiest;
}

int FirstShelterOf(catalog::BrainrotRarity zone) {
  const auto& area = *game::BrainrotListManager::Instance->GetZoneSpawnerByRarity(zone)->spawnBoxAreas.front();
  return ShelterBefore(area.Centre().z);
}

}  // namespace

std::optional<Vec3> Pilot::NextDash(int goal) {
  const int here = NearestShelter(Position().z);
  const int step = goal > here ? 1 : -1;
  std::optional<Vec3> farthest;
  // From shelter 1 to goal 4 it tries 2, 3 and 4, and stops at the first that is not clear: if 4
  // fails, the answer is 3. With the goal already nearest, the loop does not run and the result is
  // empty.
  for (int shelter = here + step; shelter != goal + step; shelter += step) {
    const Vec3 place = InShelter(shelter, Position().x);
    if (!IsClear(Position(), RouteOverWalls(Position(), place), Speed())) break;
    farthest = place;
  }
  return farthest;
}

bool Pilot::GoToShelter(int shelter) {
  if (Position().z > 0) {
    GoToPlaza(Position().x);
    RunTo(InShelter(0, Position().x));
  }
  for (float waited = 0; NearestShelter(Position().z) != shelter; waited += kThinkingTime) {
    if (waited > patience || Player().IsWaveHit) return false;
    ClosePanels();
    if (const std::optional<Vec3> dash = NextDash(shelter)) {
      RunTo(*dash);
      // Patience limits the wait between dashes, not the whole journey.
      waited = 0;
    } else {
      engine_.Run(kThinkingTime);
    }
  }
  return !Player().IsWaveHit;
}

bool Pilot::Take(catalog::BrainrotRarity zone) {
  if (!GoToShelter(FirstShelterOf(zone))) return false;
  for (const double giveUp = engine::Time().now + patience; engine::Time().now < giveUp && !Player().IsWaveHit;) {
    ClosePanels();
    const BrainrotControl* easiest = EasiestOf(zone);
    if (easiest && TryToTake(*easiest)) return true;
    engine_.Run(kThinkingTime);
  }
  return false;
}

// It lines up in the shelter before the brainrot, and dashes when there is time to get back or on to the next one.
bool Pilot::TryToTake(const BrainrotControl& brainrot) {
  // The position is copied before any frame runs, as the brainrot may be gone by the time the
  // pilot is in place.
  const Vec3 prize = brainrot.Object().Position();
  const int before = ShelterBefore(prize.z);
  if (!GoToShelter(before) || !RunTo(InShelter(before, prize.x))) return false;

  Vec3 refuge = InShelter(NearestShelter(prize.z), prize.x);
  if (RouteOverWalls(prize, refuge).size() > 1) refuge = InShelter(before, prize.x);
  std::vector<Waypoint> route = RouteOverWalls(Position(), prize);
  // This must come before the way back is appended, while the last waypoint is still the prize.
  route.back().pause = kTakingTime;
  std::ranges::copy(RouteOverWalls(prize, refuge), std::back_inserter(route));
  // Out, pause and return are judged as one route, since there is no cover at the prize.
  if (!IsClear(Position(), route, Speed())) return false;

  const auto isInReach = [&] { return glm::length(engine::Flat(prize - Position())) < kReach; };
  if (Steer(prize, isInReach)) thumbs.Push(engine::kZero);
  if (FindElement("Interact")) thumbs.Tap("Interact");
  return RunTo(refuge) && Player().GetCarry();
}

bool Pilot::GoHome() {
  if (Position().z < 0 && !GoToShelter(0)) return false;
  GoToPlaza(Base().Object().Position().x);
  return RunTo(Base().SpawnPosition());
}

}  // namespace support
