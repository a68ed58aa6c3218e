#pragma once

#include "content/world/course_plan.h"
#include "game/spawners/brainrot_zone_spawner.h"

namespace content {

/// A spawner of one rarity on `object`, still without a place to spawn.
game::BrainrotZoneSpawner& AddBrainrotSpawner(engine::SceneObject& object, catalog::BrainrotRarity rarity,
                                              engine::Vec2 interval);

/// Each zone's spawner and name volume, and the registry that knows them.
void AddZones(const CoursePlan& plan, int cap);
/// A checkpoint on the floor of each shelter.
void AddCheckpoints(const CoursePlan& plan);

}  // namespace content
