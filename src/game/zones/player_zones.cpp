/*
 * The base class narrows collider events down to the player's, records the presence and then calls
 * the derived zone's hook, which changes the music or the zone name.
 */
#include "game/zones/player_zones.h"

#include "foundation/audio/master_audio.h"
#include "game/hud/sub_ui.h"
#include "game/tags.h"

namespace game {
namespace {

void KeepPlaying(foundation::MusicType music) {
  foundation::MasterAudio& audio = *foundation::MasterAudio::Global;
  // Enter events are not checked against `isPlayerInside`, so a hook can run twice in a row; the
  // current theme is then left alone.
  if (audio.musicTypeCurrent() != music) audio.PlayMusic(music, true);
}

}  // namespace

void PlayerZone::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Set before the hook, so that a hook asking `IsPlayerInside` sees the new state.
  isPlayerInside = true;
  OnPlayerEnter();
}

// A climb switches the player's collider off for a moment, and that is not leaving.
void PlayerZone::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other) || !other.Enabled()) return;
  isPlayerInside = false;
  OnPlayerExit();
}

void MusicTriggerZone::OnPlayerEnter() { KeepPlaying(foundation::MusicType::MainTheme); }
void MusicTriggerZone::OnPlayerExit() { KeepPlaying(foundation::MusicType::BattleTheme); }

void TriggerNameZone::OnPlayerEnter() { SubUI::Instance->SetNameTextZone(brainrotRarity); }
void TriggerNameZone::OnPlayerExit() { SubUI::Instance->CancelNameTextZone(); }

}  // namespace game
