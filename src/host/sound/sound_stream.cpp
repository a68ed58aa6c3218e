/*
 * Streams a waveform through one OpenAL source by way of a ring of buffers. Each advance takes
 * back the buffers that were played, refills and queues them, then starts, resumes or pauses the
 * source as needed.
 */
#include "host/sound/sound_stream.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace host {
namespace {

// A fifteenth of a second, so eight buffers hold about 0.53 s.
constexpr size_t kBufferFrames = engine::kSampleRate / 15;

int Ask(unsigned source, ALenum property) {
  int value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

SoundStream::SoundStream(engine::Waveform& waveform, bool loop) : waveform_(waveform), loop_(loop) {
  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_.data());
  // Positions count from the listener, so OpenAL's own listener never has to move.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

SoundStream::~SoundStream() {
  // The source goes first, as a buffer still queued on one cannot be deleted.
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_.data());
}

void SoundStream::Place(float volume, engine::Vec3 direction) {
  alSourcef(source_, AL_GAIN, volume);
  alSource3f(source_, AL_POSITION, direction.x, direction.y, -direction.z);  // OpenAL's space is right-handed.
}

bool SoundStream::Advance(bool paused) {
  if (source_ == 0) return false;
  // Asked first: a source that stops after its buffers were counted would play them again when it is restarted.
  const bool playing = Ask(source_, AL_SOURCE_STATE) == AL_PLAYING;
  std::array<unsigned, kBuffers> played{};
  const int playedCount = Ask(source_, AL_BUFFERS_PROCESSED);
  if (playedCount > 0) alSourceUnqueueBuffers(source_, playedCount, played.data());
  buffersPlayed_ += playedCount;

  while (buffersQueued_ - buffersPlayed_ < kBuffers && QueueNextBuffer()) ++buffersQueued_;
  // Nothing is queued and nothing more could be read, so the sound is over.
  if (buffersQueued_ == buffersPlayed_) return false;

  if (paused && playing) alSourcePause(source_);
  // Also restarts a source that ran dry because the calls came too late.
  if (!paused && !playing) alSourcePlay(source_);
  return true;
}

bool SoundStream::QueueNextBuffer() {
  const size_t channels = waveform_.Channels();
  std::array<float, 2 * kBufferFrames> samples;
  const size_t frames =
      waveform_.Read(buffersQueued_ * kBufferFrames, loop_, {samples.data(), channels * kBufferFrames});
  if (frames == 0) return false;

  // With 8 buffers, number 9 reuses `buffers_[1]`; number 1 has been unqueued by then, because
  // fewer than 8 are outstanding.
  const unsigned buffer = buffers_[buffersQueued_ % kBuffers];
  const ALenum format = channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
  alBufferData(buffer, format, samples.data(), static_cast<int>(frames * channels * sizeof(float)),
               engine::kSampleRate);
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

}  // namespace host
