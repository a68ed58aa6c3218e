#include "content/world/game_scene.h"

#include "content/catalogs.h"
#include "content/layers.h"
#include "content/panels/scene_overlay.h"
#include "content/world/bases.h"
#include "content/world/brainrot_prefab.h"
#include "content/world/breakwaters.h"
#include "content/world/characters.h"
#include "content/world/course.h"
#include "content/world/course_rules.h"
#include "content/world/effects.h"
#include "content/world/land.h"
#include "content/world/ornaments.h"
#include "content/world/plaza.h"
#include "content/world/skies.h"
#include "content/world/waves.h"
#include "engine/core/assets.h"
#include "engine/physics/physics.h"
#include "foundation/pools/object_pool.h"
#include "foundation/save/save_data_manager.h"
#include "foundation/timers/tick_manager.h"
#include "game/ads/ads_break_checker.h"
#include "game/brainrots/tag_manager.h"
#include "game/skins/skin_manager.h"
#include "game/tracking/tracking_level.h"

namespace content {
namespace {

using engine::CreateObject;

/// Every pool starts empty and grows to what the game needs.
void AddPool() {
  auto& pools = CreateObject("ObjectPool").Add<foundation::ObjectPool>().startupPools;
  pools.push_back({0, BrainrotPrefab()});
  for (const catalog::ItemSO& item : GameCatalogs().brainrots.allBrainrot) pools.push_back({0, item.prefab});
  for (const catalog::ItemSO& item : GameCatalogs().skins.skins) pools.push_back({0, item.prefab});
}

void AddManagers() {
  CreateObject("Tags").Add<game::TagManager>();
  CreateObject("Ticks").Add<foundation::TickManager>();
  AddPool();
  AddMasterEffect();
  CreateObject("Skins").Add<game::SkinManager>().skinDatabase = &GameCatalogs().skins;
  CreateObject("Advertisement break").Add<game::AdsBreakChecker>();
  CreateObject("Play time").Add<game::TrackingLevel>();
}

/// A price goes on from the last one that its track reached, and the first at a high level takes many steps: they are
/// taken here, while the scene loads, rather than when a shop first opens.
void ReachThePlayersPrices() {
  if (!foundation::SaveDataManager::Global) return;
  const foundation::SaveDataManager& save = *foundation::SaveDataManager::Global;
  GameCatalogs().upgrades.GetCost(catalog::UpgradeType::Speed, save.GetLevelSpeed());
  GameCatalogs().upgrades.GetCost(catalog::UpgradeType::Jump, save.GetLevelJump());
}

}  // namespace

// The order is that of starting: the touch controls must be listening when a base makes the player.
void BuildGameScene() {
  const engine::JsonNode map = engine::ReadAsset("map.json");
  const CoursePlan plan(map);
  const Looks looks(engine::ReadAsset("looks.json"));
  engine::Physics().contacts.Separate(layers::kZone, {layers::kZone});

  auto& camera = CreateObject("Main camera").Add<engine::Camera>();
  AddManagers();
  BuildSceneOverlay();
  auto& control = CreateObject("Game").Add<game::GameControl>();
  AddSea();
  AddCourse(plan, looks);
  AddBreakwaters(plan);
  AddSkies(camera, plan, looks);
  AddOrnaments(looks.ornaments);
  AddZones(plan, map["zoneCap"].As<int>());
  AddCheckpoints(plan);
  AddWaves(map["waves"], plan, looks.waves);
  AddPlaza(map, looks.home);
  AddBotPaths(map["bots"]);
  AddBases(control, map["bases"], BotPrefab(map["bots"]));
  ReachThePlayersPrices();
}

}  // namespace content
