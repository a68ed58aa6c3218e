/*
 * Turns one JSON entry into a running game at a chosen moment. The entry first becomes a save
 * record, which the game loads as it would a player's own; the rest is then applied to the live
 * scene through the game's global objects. Time passes only in the Run calls, so their order
 * decides how far waves, camera and panels have come when the picture is taken.
 */
#include "game_shot.h"

#include "character/controllers/player_controller.h"
#include "character/movers/mover.h"
#include "content/catalogs.h"
#include "content/start_up.h"
#include "content/world/brainrot_prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/pools/object_pool_extensions.h"
#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/player/player_control.h"
#include "game/spawners/varorad_spawner.h"
#include "support/game_test.h"

namespace screenshots {
namespace {

using engine::JsonNode;
using engine::SceneObject;
using engine::Vec3;

constexpr float kTimeToFillTheZones = 45;
constexpr float kTimeForTheCamera = 1;
constexpr float kStickReach = 120;  ///< Pixels.
constexpr float kTimeForAPanel = 0.5f;

foundation::SaveData RecordFor(const JsonNode& shot) {
  // A new game returns at once, so gold, skin, owned and the other record keys have no effect with
  // it.
  if (shot["tutorial"].Or(false)) return foundation::SaveData::NewGame();
  foundation::SaveData record = support::TrainedPlayer(shot["gold"].Or(0));
  record.settingData.zoomCamera = shot["zoom"].Or(record.settingData.zoomCamera);
  record.playerData.lvSpeed = shot["speed"].Or(record.playerData.lvSpeed);
  record.playerData.lvJump = shot["jump"].Or(record.playerData.lvJump);
  if (const JsonNode skin = shot["skin"]) record.skinSave = {{skin.As<std::string>()}, skin.As<std::string>()};

  // The rarest stand nearest the door.
  const auto& creatures = content::GameCatalogs().brainrots.allBrainrot;
  std::vector<std::string> owned;
  // Walks the catalog backwards and wraps around: with creatures A, B, C and five owned, the slots
  // get C, B, A, C, B.
  for (int i = 0; i < shot["owned"].Or(0); ++i) owned.push_back(creatures.rbegin()[i % creatures.size()].id);
  // The warehouse grows beyond its first slots only when more creatures are owned than fit there.
  record.playerData.warehouseData = {std::max<int>(owned.size(), foundation::WarehouseData::kFirstSlots), owned};
  return record;
}

void Load(support::TestEngine& game, const foundation::SaveData& record) {
  // The record must be stored before StartGame, so that it is there for the game to load.
  engine::Preferences().SetText(foundation::SaveDataManager::SaveKey, record.ToJson());
  content::StartGame({});
  const auto noAdvertisements = JsonNode::Parse(R"({"banner_enabled": false, "inters_enabled": false})", "the studio");
  engine::Shared<providers::LocalProviders>().remoteValues.Serve(noAdvertisements);
  if (!game.RunUntil([] { return game::GameControl::Global && !support::FindElement("Loading screen"); })) {
    throw std::runtime_error("the game does not finish loading");
  }
}

void CalmTheSea() {
  game::VaroradSpawner& waves = *game::VaroradSpawner::Global;
  waves.StopSpawn();
  // Spawning stops first so that no new wave joins, and the exchange empties the list, so
  // recycling cannot disturb the loop.
  for (const auto& wave : std::exchange(waves.tsunamis, {})) foundation::ObjectPoolExtensions::Recycle(*wave);
}

void SendWave(const JsonNode& wave) {
  game::VaroradSpawner& waves = *game::VaroradSpawner::Global;
  const SceneObject& start = engine::CreateObject("Wave start", engine::kForward * wave["z"].As<float>());
  // An unknown "kind" throws from at(), and a wave without one takes the first pool; "z" has no
  // fallback.
  waves.Spawn(waves.poolTags.at(wave["kind"].Or(0)).poolObject, &start);
}

void PlacePlayer(SceneObject& player, const JsonNode& shot) {
  const Vec3 home = game::GameControl::Global->GetPlayerBase()->Object().Position();
  // "inBase" is an offset from the player's base and wins over "at": a base at (10, 0, 5) with (1,
  // 0, 2) gives (11, 0, 7).
  const Vec3 place = shot["inBase"] ? home + shot["inBase"].As<Vec3>() : shot["at"].Or(player.Position());
  const float yaw = shot["yaw"].Or(180.0f);
  player.Get<character::Mover>()->SetPosition(place);
  // Without "facing" the player turns with the camera's yaw.
  player.SetRotation(engine::YawRotation(shot["facing"].Or(yaw)));

  auto& controller = *player.Get<character::PlayerController>();
  // Taking the target from the controller leaves it nothing to turn, so the angle set here holds.
  // It also means this function can run only once per game.
  const engine::Ref<SceneObject> boom = std::exchange(controller.CameraFollowTarget, {});
  boom->SetRotation(engine::EulerRotation({shot["pitch"].Or(controller.CameraAngleOverride), yaw, 0}));
}

void Carry(SceneObject& player, const JsonNode& id) {
  const catalog::BrainrotSO* creature = content::GameCatalogs().brainrots.GetBrainrotById(id.As<std::string>());
  // Fail must not return, because creature is dereferenced next.
  if (!creature) id.Fail("a creature of assets/creatures.json");
  player.Get<game::PlayerControl>()->OnCarry(
      game::SpawnBrainrotObject(content::BrainrotPrefab(), *creature, player.WorldPose()));
}

}  // namespace

void StageGameShot(support::TestEngine& game, const JsonNode& shot) {
  Load(game, RecordFor(shot));
  // Cleared before the long run, while the entry's own waves are sent after the player is placed,
  // so they travel only during the waits that follow.
  if (shot["waves"]) CalmTheSea();
  game.Run(shot["after"].Or(kTimeToFillTheZones));

  SceneObject& player = *game::GameControl::Global->Player;
  PlacePlayer(player, shot);
  if (shot["carry"]) Carry(player, shot["carry"]);
  game.Run(kTimeForTheCamera);

  for (const JsonNode& wave : shot["waves"].OptionalItems()) SendWave(wave);
  if (shot["stick"]) {
    support::Finger finger(game);
    finger.Press("Stick");
    // A stick of (0.5, 0) drags the finger 60 pixels to the side.
    finger.Drag(shot["stick"].As<engine::Vec2>() * kStickReach);
  }
  game.Run(shot["wait"].Or(0.0f));
  if (shot["tap"]) {
    // Uses finger 1, so the tap stays apart from the finger that holds the stick.
    support::Finger(game, 1).Tap(shot["tap"].As<std::string>());
    game.Run(kTimeForAPanel);
  }

  if (shot["display"].Or(true)) return;
  // Hidden last, because the stick and the tap need the interface.
  for (engine::Canvas* canvas : engine::CurrentScene().FindAll<engine::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace screenshots
