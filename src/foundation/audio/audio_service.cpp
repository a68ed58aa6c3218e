/*
 * Picks clips by enum value from lists in the same order; `at` throws when a list is too short.
 */
#include "foundation/audio/audio_service.h"

namespace foundation {

void AudioService::PlayMusic(MusicClipData music) {
  bgMusic->clip = musicClips.at(static_cast<size_t>(music));
  bgMusic->Play();
}

void AudioService::PlaySfx(SoundFXData effect) { soundFX->PlayOneShot(soundClips.at(static_cast<size_t>(effect))); }

}  // namespace foundation
