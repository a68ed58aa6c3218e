#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "foundation/singletons/singleton.h"

namespace foundation {

enum class MusicClipData { Menu, Lobby, Level1, Level2, Level3, Shop, Win, Lose };

enum class SoundFXData {
  Click,
  Back,
  Open,
  Close,
  Confirm,
  Refuse,
  Coin,
  Buy,
  Unlock,
  Reward,
  Collect,
  Upgrade,
  Jump,
  Land,
  Hit,
  Countdown,
  Win,
  Lose
};

class IAudioService {
 public:
  virtual ~IAudioService() = default;

  virtual void PlayMusic(MusicClipData music) = 0;
  virtual void PauseMusic() = 0;
  /// Plays the present music again, or on from its pause.
  virtual void PlayMusic() = 0;
  virtual void SetMuteMusic(bool mute) = 0;
  virtual void PlaySfx(SoundFXData effect) = 0;
  virtual void SetMuteSfx(bool mute) = 0;
  virtual void StopMusic() = 0;
};

/// The game template's older sound player, which knows nothing of the saved switches. The game uses `MasterAudio`.
class AudioService : public Singleton<AudioService>, public IAudioService {
 public:
  static inline engine::Ref<IAudioService> instance;

  engine::Ref<engine::SoundSource> bgMusic;
  engine::Ref<engine::SoundSource> soundFX;
  std::vector<engine::SoundClip> musicClips;  ///< By `MusicClipData`.
  std::vector<engine::SoundClip> soundClips;  ///< By `SoundFXData`.

  void PlayMusic(MusicClipData music) override;
  void PauseMusic() override { bgMusic->Pause(); }
  void PlayMusic() override { bgMusic->Play(); }
  void SetMuteMusic(bool mute) override { bgMusic->mute = mute; }
  void PlaySfx(SoundFXData effect) override;
  void SetMuteSfx(bool mute) override { soundFX->mute = mute; }
  void StopMusic() override { bgMusic->Stop(); }

 protected:
  void Initial() override { instance = this; }
};

}  // namespace foundation
