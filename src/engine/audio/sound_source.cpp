/*
 * Lets a scene object play sounds through the shared SoundStage, which owns the voices. The source
 * looks its main voice up on each call and keeps no pointer to it.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound_stage.h"
#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SoundSource::Play() {
  if (!Live()) return;
  SoundStage& stage = Shared<SoundStage>();
  if (Voice* voice = stage.MainVoiceOf(*this)) {
    // Clears the pause in any case. A paused voice with the same clip simply goes on; one that was
    // already playing, or has another clip, is ended and started afresh.
    if (std::exchange(voice->paused, false) && voice->clip == clip) return;
    stage.End(voice->id);
  }
  // Without a clip, Play only ends the old voice.
  if (clip) stage.Start({.clip = clip, .source = this, .loop = loop});
}

void SoundSource::Pause() {
  if (Voice* voice = Shared<SoundStage>().MainVoiceOf(*this)) voice->paused = true;
}

void SoundSource::Stop() { Shared<SoundStage>().EndAllOf(*this); }

void SoundSource::PlayOneShot(const SoundClip& oneShot) {
  if (Live() && oneShot) Shared<SoundStage>().Start({.clip = oneShot, .source = this, .oneShot = true});
}

bool SoundSource::IsPlaying() const {
  const Voice* voice = Shared<SoundStage>().MainVoiceOf(*this);
  return voice && !voice->paused;
}

float SoundSource::VolumeAt(Vec3 listener) const {
  if (mute) return 0;
  if (!reach) return Clamp01(volume);
  // Squared, so the sound drops quickly at first: with full at 2 and silent at 10, a distance of 6
  // gives 0.5 and thus a quarter of the volume.
  const float nearness = 1 - InverseLerp(reach->full, reach->silent, glm::distance(listener, Object().Position()));
  return Clamp01(volume) * nearness * nearness;
}

}  // namespace engine
