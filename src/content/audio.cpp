/*
 * Sets up the game's sound: the prefab with the shared music and effect players, and the
 * positional sources that waves and characters carry. The two Add functions configure a source on
 * the given object and return it without starting it, so the caller decides when it plays.
 */
#include "content/audio.h"

#include "engine/audio/recipe.h"
#include "foundation/audio/master_audio.h"

namespace content {
namespace {

using foundation::MusicType;
using foundation::SFXType;

void BuildMasterAudio(engine::SceneObject& root) {
  auto& audio = root.Add<foundation::MasterAudio>();
  // Music and effects each get a source of their own, so neither has to share its settings or
  // playback with the other.
  audio.musicSource = root.Add<engine::SoundSource>();
  audio.sfxSource = root.Add<engine::SoundSource>();
  audio.musicEntries = {{MusicType::MainTheme, {"main_theme"}}, {MusicType::BattleTheme, {"battle_theme"}}};
  audio.sfxEntries = {{SFXType::Click, {"click"}},
                      {SFXType::Dead, {"dead"}},
                      {SFXType::Cashout, {"cashout"}},
                      {SFXType::PickBrainrot, {"pick_brainrot"}},
                      {SFXType::SellBrainrot, {"sell_brainrot"}},
                      {SFXType::Jump, {"jump"}},
                      {SFXType::LevelUp, {"level_up"}}};

  // A recipe is not read until it is heard; a mistake in one should stop the start, not the game.
  for (const auto& entry : audio.musicEntries) engine::LoadRecipe(entry.clip.name);
  // The loops run over the entries themselves, so a new effect in the list above is checked
  // without further work.
  for (const auto& entry : audio.sfxEntries) engine::LoadRecipe(entry.clip.name);
  for (const auto& clip : {sounds::kFootstep, sounds::kWaveRoar}) engine::LoadRecipe(clip.name);
}

}  // namespace

engine::Prefab MasterAudioPrefab() { return {"MasterAudio", BuildMasterAudio}; }

engine::SoundSource& AddWaveRoar(engine::SceneObject& wave) {
  auto& source = wave.Add<engine::SoundSource>();
  source.clip = sounds::kWaveRoar;
  source.loop = true;
  // A wave is at full volume within 20 units and silent from 220, far beyond the 30 of a footstep.
  source.reach = {.full = 20, .silent = 220};
  return source;
}

engine::SoundSource& AddFootstepSource(engine::SceneObject& character) {
  auto& source = character.Add<engine::SoundSource>();
  source.clip = sounds::kFootstep;
  source.reach = {.full = 14, .silent = 30};
  return source;
}

}  // namespace content
