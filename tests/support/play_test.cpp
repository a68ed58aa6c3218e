/*
 * Sets up the situations that play tests start from: a saved base, a game without waves, a wave
 * close by, a brainrot on the ground. The helpers act on the running game's global objects, so a
 * game must have been started with `Play` or `PlayInPeace` first; `Owner` only builds a record for
 * them.
 */
#include "support/play_test.h"

#include "content/catalogs.h"
#include "content/world/brainrot_prefab.h"
#include "game/bases/game_control.h"
#include "game/spawners/varorad_spawner.h"

namespace support {

foundation::SaveData Owner(std::vector<std::string> brainrots, int slots, const foundation::Money& gold) {
  foundation::SaveData record = TrainedPlayer(gold);
  record.playerData.warehouseData = {slots, std::move(brainrots)};
  return record;
}

void PlayTest::PlayInPeace(const foundation::SaveData& record) {
  Play({.record = record, .remoteValues = R"({"inters_enabled": false, "rating_popup": false})"});
  game::VaroradSpawner& sea = *game::VaroradSpawner::Global;
  sea.StopSpawn();
  sea.currentCountdown = engine::kInfinity;
  // The list is emptied before the waves are destroyed, so the loop walks a list that the spawner
  // no longer holds.
  for (const auto& wave : std::exchange(sea.tsunamis, {})) wave->Destroy();
  Step();
}

void PlayTest::Teleport(engine::Vec3 place) {
  Control().Mover().SetPosition(place);
  Run(0.2f);
}

void PlayTest::SendWave() {
  constexpr float kHeadStart = 6;
  game::VaroradSpawner::Global->TrySpawnOnce();
  // The new wave is taken to be the last in the list. With the player at z = 14 it is put at z =
  // 8.
  engine::SceneObject& wave = *game::VaroradSpawner::Global->tsunamis.back();
  wave.SetPosition(engine::kForward * (Pilot::Position().z - kHeadStart));
}

game::WarehouseControl& PlayTest::RivalBase() {
  return *game::GameControl::Global->listBase.at(game::GameControl::Global->IndexBaseBot.front());
}

game::BrainrotControl& PlayTest::Lay(std::string_view id, engine::Vec3 place) {
  const catalog::BrainrotSO* definition = content::GameCatalogs().brainrots.GetBrainrotById(id);
  if (!definition) throw std::runtime_error(fmt::format("the catalogue has no \"{}\"", id));
  return game::SpawnBrainrotObject(content::BrainrotPrefab(), *definition, {place});
}

}  // namespace support
