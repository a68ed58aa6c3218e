/*
 * Keeps the list of voices that a mixer reads: starting appends one under a fresh id, ending
 * erases by id or by source.
 */
#include "engine/audio/sound_stage.h"

namespace engine {

Voice* SoundStage::MainVoiceOf(const SoundSource& source) {
  const auto found = std::ranges::find_if(
      voices_, [&](const Voice& voice) { return !voice.oneShot && voice.source.Get() == &source; });
  return found == voices_.end() ? nullptr : &*found;
}

void SoundStage::Start(Voice voice) {
  voice.id = ++lastId_;
  // Without a mixer nothing would end a one-shot, so it is dropped, yet its start is still raised
  // below.
  if (audible || !voice.oneShot) voices_.push_back(voice);
  onStart.Raise(voice.clip);
}

void SoundStage::End(uint64_t id) {
  std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

void SoundStage::EndAllOf(const SoundSource& source) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

}  // namespace engine
