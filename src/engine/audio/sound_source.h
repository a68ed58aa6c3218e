#pragma once

#include <optional>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, on real time. It falls silent when it is disabled.
class SoundSource : public Component {
 public:
  /// How far a sound that is placed in the world carries.
  struct Reach {
    float full = 1;     ///< Up to this distance it has its whole volume.
    float silent = 50;  ///< From this distance on it is not heard.
  };

  SoundClip clip;
  bool loop = false;
  bool mute = false;
  float volume = 1;            ///< From 0 to 1; also changes what is already playing.
  std::optional<Reach> reach;  ///< Without one the sound has no place: it is heard the same everywhere.

  /// Plays `clip` from its beginning, or on from where it was paused.
  void Play();
  void Pause();
  /// Ends the one-shots too.
  void Stop();
  /// Plays a clip once, over whatever is already sounding.
  void PlayOneShot(const SoundClip& oneShot);
  /// Whether `clip` is playing. With no sound output a clip never reaches its end.
  bool IsPlaying() const;

  /// The volume that reaches a listener there.
  float VolumeAt(Vec3 listener) const;

 protected:
  void OnDisable() override { Stop(); }
};

}  // namespace engine
