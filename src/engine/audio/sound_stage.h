#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/core/event.h"

namespace engine {

/// One playing of a clip.
struct Voice {
  uint64_t id = 0;
  SoundClip clip;
  Ref<SoundSource> source;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
};

/// What is to be heard, reached by `Shared<SoundStage>()`. Sources say so here; the host's mixer makes the sound.
class SoundStage {
 public:
  /// Set by a mixer, which then ends each voice when it has run out. Without one, one-shots are not kept.
  bool audible = false;
  Event<const SoundClip&> onStart;

  std::span<const Voice> Voices() const { return voices_; }
  /// The voice of the source's own clip, or null.
  Voice* MainVoiceOf(const SoundSource& source);

  void Start(Voice voice);
  void End(uint64_t id);
  void EndAllOf(const SoundSource& source);

 private:
  std::vector<Voice> voices_;
  uint64_t lastId_ = 0;
};

}  // namespace engine
