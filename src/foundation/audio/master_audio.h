#pragma once

#include <map>
#include <vector>

#include "engine/audio/sound_source.h"

namespace foundation {

enum class SFXType { None, Click, Dead, Cashout, PickBrainrot, SellBrainrot, Varorad, Jump, LevelUp };
enum class MusicType { None, MainTheme, BattleTheme };

/// The game's one player of music, sound effects and vibration. It reads the saved switches at each call.
class MasterAudio : public engine::Component {
 public:
  struct MusicEntry {
    MusicType type = MusicType::None;
    engine::SoundClip clip;
  };
  struct SFXEntry {
    SFXType type = SFXType::None;
    engine::SoundClip clip;
  };

  static inline engine::Ref<MasterAudio> Global;

  engine::Ref<engine::SoundSource> musicSource;
  engine::Ref<engine::SoundSource> sfxSource;
  /// Read at creation; a later entry of a type replaces an earlier one.
  std::vector<MusicEntry> musicEntries;
  std::vector<SFXEntry> sfxEntries;

  /// The music last started.
  MusicType musicTypeCurrent() const { return musicTypeCurrent_; }

  /// Both play over the effects that are still sounding.
  void PlaySFX(SFXType type);
  void PlaySFX(const engine::SoundClip& clip);
  /// Always from the beginning. While the music is switched off it runs at volume 0.
  void PlayMusic(MusicType type, bool loop = true);
  void StopMusic() { musicSource->Stop(); }
  /// Both limit the volume to 0..1, and save nothing.
  void SetMusicVolume(float volume) { musicSource->volume = engine::Clamp01(volume); }
  void SetSFXVolume(float volume) { sfxSource->volume = engine::Clamp01(volume); }
  void PlayVibration();

 protected:
  void OnCreate() override;

 private:
  std::map<MusicType, engine::SoundClip> musicDict;
  std::map<SFXType, engine::SoundClip> sfxDict;
  MusicType musicTypeCurrent_ = MusicType::None;
};

}  // namespace foundation
