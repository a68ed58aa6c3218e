/*
 * Plays music, effects and vibration through both audio classes and reads back what was started.
 * SoundLog collects the names of the sounds played, and Take hands them over for comparison.
 * Requests for clips that don't exist are expected to end in a warning, which each test collects.
 */
#include "content/audio.h"

#include "engine/audio/recipe.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"
#include "support/sound_log.h"
#include "support/test_engine.h"

namespace foundation {
namespace {

using testing::ElementsAre;

class AudioTest : public support::EngineTest {
 protected:
  // Made before the audio prefab, so the switches exist when MasterAudio is created.
  SaveDataManager& save = support::Make<SaveDataManager>();
  MasterAudio& audio = *engine::Instantiate(content::MasterAudioPrefab()).Get<MasterAudio>();
  support::SoundLog sounds;
};

TEST_F(AudioTest, EffectsAndVibrationObeyTheirSwitches) {
  int vibrations = 0;
  engine::CurrentDevice().vibrate = [&](auto, auto) { ++vibrations; };
  for (const bool on : {false, true}) {
    save.SetSfx(on);
    save.SetVibration(on);
    audio.PlaySFX(SFXType::Cashout);
    audio.PlaySFX(SFXType::Varorad);
    audio.PlaySFX(content::sounds::kFootstep);
    audio.PlayVibration();
  }
  EXPECT_THAT(sounds.Take(), ElementsAre("cashout", "footstep"));
  // Asked for twice but reported once: with effects switched off, the call returns before it looks
  // for the clip.
  EXPECT_THAT(TakeWarnings(), ElementsAre("SFX 'Varorad' not found!"));
  EXPECT_EQ(vibrations, 1);
}

TEST_F(AudioTest, MusicThatIsSwitchedOffRunsSilently) {
  save.SetMusic(false);
  audio.PlayMusic(MusicType::MainTheme, true);
  // The music does start, at volume 0, so it can become audible later without a new start.
  EXPECT_EQ(audio.musicSource->volume, 0);
  // Volumes are limited to 1, and setting one makes the music audible although the saved switch is
  // still off.
  audio.SetMusicVolume(2.5f);
  // An unknown type leaves the current music and its type as they are.
  audio.PlayMusic(MusicType::None, true);

  EXPECT_EQ(audio.musicSource->volume, 1);
  EXPECT_TRUE(audio.musicSource->IsPlaying());
  EXPECT_EQ(audio.musicTypeCurrent(), MusicType::MainTheme);
  EXPECT_THAT(sounds.Take(), ElementsAre("main_theme"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Music 'None' not found!"));
}

TEST_F(AudioTest, MusicAlwaysStartsAnewAndAlone) {
  for (const MusicType type : {MusicType::MainTheme, MusicType::MainTheme, MusicType::BattleTheme})
    audio.PlayMusic(type);
  EXPECT_THAT(sounds.Take(), ElementsAre("main_theme", "main_theme", "battle_theme"));
  // The same theme starts over when asked for again, and three starts leave one voice.
  EXPECT_EQ(engine::Shared<engine::SoundStage>().Voices().size(), 1u);
}

TEST_F(AudioTest, EveryShippedClipHasARecipe) {
  // LoadRecipe finds a recipe by the clip's name and throws if it can't, so a misspelt entry shows
  // up here.
  for (const auto& entry : audio.sfxEntries) EXPECT_NO_THROW(engine::LoadRecipe(entry.clip.name));
  for (const auto& entry : audio.musicEntries) EXPECT_NO_THROW(engine::LoadRecipe(entry.clip.name));
  EXPECT_NO_THROW(engine::LoadRecipe(content::sounds::kFootstep.name));
}

TEST_F(AudioTest, TheOlderServicePlaysByIndexAndResumesAfterAPause) {
  const auto& service = support::Make<AudioService>([](AudioService& made) {
    made.bgMusic = made.Object().Add<engine::SoundSource>();
    made.soundFX = made.Object().Add<engine::SoundSource>();
    // The enum value is the index into this list: Lobby picks the second clip.
    made.musicClips = {{"main_theme"}, {"battle_theme"}};
    made.soundClips = {{"click"}};
  });
  AudioService::instance->PlayMusic(MusicClipData::Lobby);
  AudioService::instance->PauseMusic();
  EXPECT_FALSE(service.bgMusic->IsPlaying());
  AudioService::instance->PlayMusic();
  AudioService::instance->PlaySfx(SoundFXData::Click);
  EXPECT_TRUE(service.bgMusic->IsPlaying());
  // "battle_theme" appears once, so PlayMusic without an argument resumed it and didn't start it
  // again.
  EXPECT_THAT(sounds.Take(), ElementsAre("battle_theme", "click"));
}

}  // namespace
}  // namespace foundation
