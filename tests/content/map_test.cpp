/*
 * Loads the playable map and checks the placement and wiring that the game rules depend on: bot
 * routes, waves, zones, the player and the bases. Each test starts with Play, because the objects
 * and the Global instances it looks up are those of the running scene. Most checks compare world
 * positions and collider bounds, so moving something in the map can break them without any change
 * of code.
 */
#include "character/abilities/air_control_ability.h"
#include "character/movers/mover.h"
#include "content/catalogs.h"
#include "content/character_rig.h"
#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/bots/bot_path_control.h"
#include "game/bots/simple_checkpoint.h"
#include "game/controls/player_input_source.h"
#include "game/player/player_abilities.h"
#include "game/player/player_control.h"
#include "game/skins/skin_applier.h"
#include "game/spawners/brainrot_zone_spawner.h"
#include "game/spawners/varorad_spawner.h"
#include "game/spawners/wave.h"
#include "game/zones/player_zones.h"
#include "support/game_test.h"

namespace content {
namespace {

using engine::CurrentScene;
using engine::SceneObject;
using engine::Search;
using engine::Vec3;

constexpr float kBotJump = 1.2f;
constexpr int kSlotsOnAFloor = 10;

// Climbs the chain of parents, starting with the object itself, so an object counts as within
// itself.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

using Map = support::GameTest;

// A bot walks straight at its goal and jumps no higher than a plain jump, so a wall in the way would hold it.
TEST_F(Map, NothingABotCannotJumpStandsBetweenItsWaypointsSlotsAndZonePoints) {
  Play();
  const auto& paths = *CurrentScene().Find<game::BotPathControl>();
  std::vector<Vec3> goals{paths.upgradeSpeedPosition->Position()};
  for (const auto& point : paths.pathPatrols) goals.push_back(point->Position());
  for (const auto& point : paths.pathBrainrotZones) goals.push_back(point->Position());
  // Goals before this index serve as starts and ends, the slots added below only as ends, so
  // slot-to-slot ways are not tested.
  const size_t waypoints = goals.size();
  for (const auto& base : game::GameControl::Global->listBase) {
    // Takes only the first ten slots of a base, which leaves its upper floors out.
    for (int i = 0; i < kSlotsOnAFloor; ++i) goals.push_back(base->Slots()[i]->Object().Position());
  }

  // A ball that reaches down to just above a bot's jump finds whatever it could not clear.
  const Vec3 lift = engine::kUp * (kBotJump + kCharacterRadius + 0.05f);
  // Triggers are ignored because a zone's volume does not stop a walker.
  const engine::Filter walls{.layers = {layers::kSolid, layers::kLedge, layers::kHurdle, layers::kFence},
                             .triggers = engine::Triggers::Ignore};
  for (size_t from = 0; from < waypoints; ++from) {
    // Starting after from tests each pair once and never casts over a zero distance to itself.
    for (size_t to = from + 1; to < goals.size(); ++to) {
      // The ball's centre is raised by the jump, its radius and 0.05, so its lowest point passes
      // 1.25 above the goals.
      const Vec3 start = goals[from] + lift;
      const Vec3 way = goals[to] - goals[from];
      const auto hit =
          engine::Physics().Cast(engine::Shape::Sphere(start, kCharacterRadius), way, glm::length(way), walls);
      // The message reads hit only when the check fails, that is, when there is a hit to read.
      EXPECT_FALSE(hit) << testing::PrintToString(goals[from]) << " to " << testing::PrintToString(goals[to])
                        << " meets " << hit->collider->Object().name << " at " << testing::PrintToString(hit->point);
    }
  }
}

TEST_F(Map, TheWavesRunSlowToFastOverTheSheltersAndEndBeforeTheirTarget) {
  Play();
  const auto& spawner = *game::VaroradSpawner::Global;
  ASSERT_EQ(spawner.poolTags.size(), 4u);
  float slowest = 0, underside = std::numeric_limits<float>::max();
  for (const auto& kind : spawner.poolTags) {
    // Kept inactive so that the wave can be measured without running, and destroyed before the
    // next one.
    SceneObject& wave = engine::InstantiateInactive(kind.poolObject);
    // The exchange hands back the speed of the kind before, so poolTags must be listed from slow
    // to fast.
    EXPECT_GT(wave.Get<game::AutoForwardMove>()->speed,
              std::exchange(slowest, wave.Get<game::AutoForwardMove>()->speed));
    underside = std::min(underside, wave.Get<engine::Collider>()->WorldBounds().min.y);
    wave.Destroy();
  }
  for (const auto& point : CurrentScene().Find<game::SimpleCheckpoint>()->checkpoint) {
    // The head of a character standing at a shelter must stay below the lowest underside of all
    // the waves.
    EXPECT_LT(point->Position().y + kCharacterHeight, underside) << point->Position().z;
  }

  const auto& end = *CurrentScene().Find<game::EndPoint>();
  EXPECT_EQ(end.targetLayer, engine::LayerMask{layers::kWave});
  const engine::Bounds volume = end.Object().Get<engine::Collider>()->WorldBounds();
  // The end volume has to lie wholly between spawn and target, so that a wave meets it on the way.
  EXPECT_LT(volume.max.z, spawner.endTarget->Position().z);
  EXPECT_GT(volume.min.z, spawner.spawnTransforms.front()->Position().z);
}

TEST_F(Map, TheZonesHoldPlentyAndTheirNamesLeaveRoomForACharacterBetweenThem) {
  Play();
  for (const auto* spawner : CurrentScene().FindAll<game::BrainrotZoneSpawner>()) {
    EXPECT_GT(spawner->maxAliveObjects, 30) << spawner->Object().name;
  }
  std::vector<engine::Bounds> names;
  for (const auto* zone : CurrentScene().FindAll<game::TriggerNameZone>()) {
    names.push_back(zone->Object().Get<engine::Collider>()->WorldBounds());
  }
  ASSERT_EQ(names.size(), 9u);
  // Ordered by far edge from the highest z down, so that neighbours in the list are neighbours on
  // the course.
  std::ranges::sort(names, std::ranges::greater{}, [](const engine::Bounds& name) { return name.max.z; });
  // The gap must be wider than a character, or one could stand in two name zones at once.
  for (size_t i = 1; i < names.size(); ++i) EXPECT_GT(names[i - 1].min.z - names[i].max.z, 2 * kCharacterRadius);
  EXPECT_EQ(CurrentScene().FindAll<game::MusicTriggerZone>().size(), 1u);
}

TEST_F(Map, ThePlayerIsWiredAsTheRulesExpect) {
  Play();
  SceneObject& player = Player();
  const auto sources = CurrentScene().FindAll<game::PlayerInputSource>();
  ASSERT_GE(sources.size(), 2u) << "the stick and the look swipe";
  for (const auto* source : sources) {
    EXPECT_EQ(source->player.Get(), &player) << source->Object().name;
  }

  const auto& control = *player.Get<game::PlayerControl>();
  const auto& skin = *player.Get<game::SkinApplier>();
  // These parts must stay outside the model's subtree, so that what is done to the model as a
  // whole does not reach them.
  for (const SceneObject* part : {control.carryObj.Get(), &skin.Object(), &skin.animator->Object()}) {
    EXPECT_FALSE(IsWithin(*part, *control.model)) << part->name;
  }
  const auto colliders = player.GetAllInChildren<engine::Collider>(Search::All);
  EXPECT_EQ(std::ranges::count_if(colliders, [](const auto* collider) { return collider->HasTag("Player"); }), 1);

  const int hit = player.Get<game::PlayerHit>()->abilityPriority;
  for (const auto* ability : player.GetAll<character::AbstractAbility>()) {
    if (ability != player.Get<game::PlayerHit>()) {
      // Strictly lower, so no other ability can even tie with being hit.
      EXPECT_LT(ability->abilityPriority, hit);
    }
  }

  // A launch of 53 or more would never come down again.
  const auto& air = *player.Get<character::AirControlAbility>();
  // The highest jump is the base height plus the upgrade's value at its last level.
  const float highest = air.jumpHeight + GameCatalogs().upgrades.GetValue(
                                             catalog::UpgradeType::Jump,
                                             GameCatalogs().upgrades.GetData(catalog::UpgradeType::Jump)->maxLevel);
  // Launch speed is the root of 2gh, and gravity is negative, hence the minus. A limit of 53
  // allows height times gravity up to 1404.5.
  EXPECT_LT(std::sqrt(-2 * highest * player.Get<character::Mover>()->GetGravity()), 53);
}

TEST_F(Map, ABasesPadsAndUpperFloorsStartSwitchedOffAndItsSlotsStandApart) {
  Play();
  for (const auto& base : game::GameControl::Global->listBase) {
    SCOPED_TRACE(base->indexWarehouse);
    EXPECT_FALSE(base->floor2->Active());
    EXPECT_FALSE(base->floor3->Active());
    // The pads of the player's own base are not checked here.
    if (!base->IsPlayerBase()) {
      EXPECT_FALSE(base->upgradeBase->Active() || base->rebirthBase->Active());
    }
    for (const auto& slot : base->Slots()) {
      EXPECT_FALSE(IsWithin(*slot->brPosition, *slot->interactable));
      EXPECT_FALSE(IsWithin(slot->collectCollider->Object(), *slot->interactable));
    }
  }
}

}  // namespace
}  // namespace content
