/*
 * Each update walks the stage's voices, feeds each an OpenAL stream from its clip's waveform, and
 * ends those that have run out or lack a waveform or a source. Waveforms are kept by clip name and
 * shared; streams are kept by voice id and go when their voice is gone.
 */
#include "host/sound/mixer.h"

#include "engine/engine.h"

namespace host {
namespace {

/// Drawn towards the middle by the source's own size, so that a sound close by does not jump from ear to ear.
engine::Vec3 DirectionOf(const engine::SoundSource& source, const engine::Pose& listener) {
  if (!source.reach) return engine::kZero;
  const engine::Vec3 offset = glm::inverse(listener.rotation) * (source.Object().Position() - listener.position);
  // Height is dropped and behind counts as in front: an offset of (3, 0, -4) with a full reach of
  // 2 gives (3, 0, 6).
  return {offset.x, 0, std::abs(offset.z) + source.reach->full};
}

}  // namespace

Mixer::Mixer(std::unique_ptr<SoundDevice> device)
    : device_(std::move(device)), stage_(engine::Shared<engine::SoundStage>()) {
  stage_.audible = true;
}

Mixer::~Mixer() { stage_.audible = false; }

void Mixer::Update(const engine::Pose& listener) {
  finished_.clear();
  for (const engine::Voice& voice : stage_.Voices()) {
    if (!Play(voice, listener)) finished_.push_back(voice.id);
  }
  for (const uint64_t id : finished_) stage_.End(id);
  std::erase_if(streams_, [this](const auto& entry) {
    return std::ranges::count(stage_.Voices(), entry.first, &engine::Voice::id) == 0;
  });
}

bool Mixer::Play(const engine::Voice& voice, const engine::Pose& listener) {
  engine::Waveform* waveform = WaveformOf(voice.clip);
  if (!waveform || !voice.source) return false;

  // The stream holds a reference to the waveform, which stays valid because map entries keep their
  // address and none is erased from `waveforms_`.
  SoundStream& stream = streams_.try_emplace(voice.id, *waveform, voice.loop).first->second;
  stream.Place(voice.source->VolumeAt(listener.position), DirectionOf(*voice.source, listener));
  return stream.Advance(voice.paused || engine::Engine::Current().Suspended());
}

engine::Waveform* Mixer::WaveformOf(const engine::SoundClip& clip) {
  // A failed load leaves an empty entry, so later calls return null without trying again.
  const auto [entry, isNew] = waveforms_.try_emplace(clip.name);
  std::optional<engine::Waveform>& waveform = entry->second;
  try {
    if (isNew) waveform.emplace(engine::LoadRecipe(clip.name));
  } catch (const engine::DataError& error) {
    engine::log::Error("{}", error.what());  // Silence is no reason to end a game.
  }
  return waveform ? &*waveform : nullptr;
}

}  // namespace host
