/*
 * Plays one clip out of a set on a given source, and footsteps when the animator reports them.
 */
#include "character/components/character_sounds.h"

#include "engine/core/random.h"

namespace character {
namespace {

constexpr float kLeadingClipWeight = 0.5f;

}  // namespace

void CharacterAudioPlayer::PlayOneOf(std::span<const engine::SoundClip> clips,
                                     engine::Ref<engine::SoundSource> source) {
  // A missing source or an empty set is silently skipped, which also keeps the random index below
  // within range.
  if (!source || clips.empty()) return;
  source->clip = clips[engine::Random().Index(clips.size())];
  source->Play();
}

void SimpleFootstep::OnCreate() {
  auto* animator = Object().Get<engine::Animator>();
  if (!animator) return;
  animator->onEvent.Add(this, [this](const engine::AnimationEvent& event) {
    if (event.name == "Footstep") Footstep(event);
  });
}

void SimpleFootstep::Footstep(const engine::AnimationEvent& event) {
  // When blend weights add up to 1, no more than one clip can be above half.
  if (event.clipWeight > kLeadingClipWeight) footstepAudioSource->Play();
}

}  // namespace character
