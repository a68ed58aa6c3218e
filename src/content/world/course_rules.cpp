/*
 * Turns the plan into what the game acts on: a spawner with its areas and a name volume for each
 * zone, and a checkpoint for each shelter. The spawners are gathered in one registry as they are
 * made. Everything is placed from the plan alone, so it matches the visible course only while both
 * are built from the same one.
 */
#include "content/world/course_rules.h"

#include "content/catalogs.h"
#include "content/world/brainrot_prefab.h"
#include "content/world/land.h"
#include "content/world/scenery.h"
#include "game/bots/simple_checkpoint.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/zones/player_zones.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kSpawnMargin = 2;  ///< From the rim of a trench.
constexpr float kNameZoneGap = 2;  ///< Wider than a character, so that one name is gone before the next appears.
constexpr engine::Vec3 kStartPoint{0, 0, 8};

/// The remote value that, from 1 up, gives a zone's seconds between spawns, as "spawn_time_common".
std::string IntervalKey(catalog::BrainrotRarity rarity) {
  std::string key = "spawn_time_" + std::string(catalog::NameOf(rarity));
  // Going through `unsigned char` matters: `std::tolower` is undefined for negative values, which
  // a plain `char` may hold.
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return key;
}

engine::Bounds Across(const CoursePlan& plan, float from, float to) {
  // The course runs towards negative z, so `to` belongs to the lower corner and `from` to the
  // upper one.
  return {{-plan.halfWidth, kLandBottom, to}, {plan.halfWidth, kFenceHeight, from}};
}

/// The boxes only mark out the ground, so they stay switched off.
void AddSpawnAreas(game::BrainrotZoneSpawner& spawner, const CoursePlan& plan, const CoursePlan::Zone& zone) {
  spawner.isSpawnArea = true;
  for (size_t shelter = 0; shelter < plan.shelters.size(); ++shelter) {
    CoursePlan::Span level = plan.GroundAfter(shelter);
    // Ground is never split between zones: a stretch that crosses a border goes whole to the zone
    // that holds its middle.
    if (level.Middle() > zone.span.from || level.Middle() < zone.span.to) continue;
    for (const CoursePlan::Breakwater& wall : plan.breakwaters) {
      // Ground from -16 to -46 with a wall at -40 is cut to end at -38. The margins below then
      // leave a box from -18 to -36, so spawns keep 2 from the rim and 4 from the wall. A wall
      // further out than the cut is passed over.
      if (wall.z < level.from && wall.z > level.to) level.to = wall.z + kSpawnMargin;
    }
    const engine::Vec3 size{2 * plan.spawnHalfWidth, 1, level.Length() - 2 * kSpawnMargin};
    auto& area = spawner.Object().Add<engine::BoxCollider>(size, engine::kForward * level.Middle());
    area.SetEnabled(false);
    spawner.spawnAreas.emplace_back(area);
    spawner.spawnBoxAreas.emplace_back(area);
  }
}

}  // namespace

game::BrainrotZoneSpawner& AddBrainrotSpawner(SceneObject& object, catalog::BrainrotRarity rarity,
                                              engine::Vec2 interval) {
  auto& spawner = object.Add<game::BrainrotZoneSpawner>();
  spawner.listDataSO = &GameCatalogs().brainrots;
  spawner.brainrotRarity = rarity;
  spawner.poolTags = {{BrainrotPrefab()}};
  spawner.minSpawnTime = interval.x;
  spawner.maxSpawnTime = interval.y;
  return spawner;
}

void AddZones(const CoursePlan& plan, int cap) {
  auto& registry = engine::CreateObject("Brainrot registry").Add<game::BrainrotListManager>();
  for (const CoursePlan::Zone& zone : plan.zones) {
    SceneObject& object = engine::CreateObject(std::string(catalog::NameOf(zone.rarity)) + " zone");
    game::BrainrotZoneSpawner& spawner = AddBrainrotSpawner(object, zone.rarity, zone.interval);
    // The cap holds for each zone by itself, not for all of them together.
    spawner.maxAliveObjects = cap;
    spawner.keyConfigTime = IntervalKey(zone.rarity);
    AddSpawnAreas(spawner, plan, zone);
    registry.zoneSpawners.emplace_back(spawner);

    // Each end draws in by 1: at a border of -50 one volume stops at -49 and the next starts at
    // -51.
    const engine::Bounds named = Across(plan, zone.span.from - kNameZoneGap / 2, zone.span.to + kNameZoneGap / 2);
    AddVolume(object, "Name", named).Add<game::TriggerNameZone>().brainrotRarity = zone.rarity;
  }
  // The last zone in running order. `back()` relies on the plan's demand for at least one zone.
  registry.CelesZoneSpawner = registry.zoneSpawners.back();
}

void AddCheckpoints(const CoursePlan& plan) {
  SceneObject& object = engine::CreateObject("Checkpoints");
  auto& checkpoints = object.Add<game::SimpleCheckpoint>();
  checkpoints.startPoint = object.AddChild("Start", kStartPoint);
  for (const float z : plan.shelters) {
    // Measured around z = 0, as long as the trench floor, and then moved down into its own trench.
    SceneObject& point = AddVolume(object, "Checkpoint", Across(plan, trench::kFloor / 2, -trench::kFloor / 2));
    point.SetLocalPosition({0, -trench::kDepth, z});
    checkpoints.checkpoint.emplace_back(point);
    // Taken after the append, so ids count from 1 and an id is one more than its index in the
    // list.
    point.Add<game::CheckPointTracking>().id = static_cast<int>(checkpoints.checkpoint.size());
  }
}

}  // namespace content
