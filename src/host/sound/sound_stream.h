#pragma once

#include <array>

#include "engine/audio/waveform.h"
#include "engine/core/math.h"

namespace host {

/// One OpenAL source, kept fed from a waveform about half a second ahead of what is heard.
class SoundStream {
 public:
  SoundStream(engine::Waveform& waveform, bool loop);
  SoundStream(const SoundStream&) = delete;
  ~SoundStream();

  /// `direction` is as the listener sees it; zero is straight in the middle.
  void Place(float volume, engine::Vec3 direction);
  /// Feeds the source and keeps it playing or paused. False once everything has been heard.
  bool Advance(bool paused);

 private:
  static constexpr size_t kBuffers = 8;

  bool QueueNextBuffer();

  engine::Waveform& waveform_;
  bool loop_;
  unsigned source_ = 0;  ///< 0 when the device had no more to give.
  std::array<unsigned, kBuffers> buffers_{};
  size_t buffersQueued_ = 0;  ///< Since the start; they are used in turn.
  size_t buffersPlayed_ = 0;
};

}  // namespace host
