/*
 * Builds the level from its JSON layout, going from the lasting managers and the camera to the
 * figures, the controls and the stations. Each step hands on what a later one needs: the player
 * goes to the controls and the level controller, and the hint area goes to the stations.
 */
#include "content/yard/yard.h"

#include "character/components/level_controller.h"
#include "content/audio.h"
#include "content/yard/yard_figures.h"
#include "content/yard/yard_hud.h"
#include "content/yard/yard_pieces.h"
#include "engine/core/assets.h"
#include "engine/graphics/camera.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"

namespace content {

void BuildYard() {
  const engine::JsonNode layout = engine::ReadAsset("yard.json");
  // The sound effects obey the switches of the saved record. Both managers outlive a restart of the level.
  if (!foundation::SaveDataManager::Global) engine::CreateObject("Save").Add<foundation::SaveDataManager>();
  if (!foundation::MasterAudio::Global) engine::Instantiate(MasterAudioPrefab());
  engine::CreateObject("Main camera").Add<engine::Camera>();

  engine::SceneObject& player = yard::AddPlayer(layout["start"].As<engine::Vec3>());
  yard::AddJogger(layout["joggerRoute"]);
  // Needs the finished player, whose health and pause components it looks up.
  engine::SceneObject& hintArea = yard::AddHud(player);
  yard::AddStations(layout["stations"], hintArea);
  engine::CreateObject("Level").Add<character::LevelController>().player = player;
}

}  // namespace content
