#pragma once

#include <span>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"

namespace character {

/// A character's voice and its effects. A new clip cuts off the one before; of several clips, one is drawn at random.
class CharacterAudioPlayer : public engine::Component {
 public:
  engine::Ref<engine::SoundSource> voiceSource;
  engine::Ref<engine::SoundSource> effectsSource;

  void PlayVoice(const engine::SoundClip& clip) { PlayVoice({&clip, 1}); }
  void PlayVoice(std::span<const engine::SoundClip> clips) { PlayOneOf(clips, voiceSource); }
  void PlayEffect(const engine::SoundClip& clip) { PlayEffect({&clip, 1}); }
  void PlayEffect(std::span<const engine::SoundClip> clips) { PlayOneOf(clips, effectsSource); }

 private:
  static void PlayOneOf(std::span<const engine::SoundClip> clips, engine::Ref<engine::SoundSource> source);
};

/// Plays a sound at each "Footstep" event of the animator on its object.
class SimpleFootstep : public engine::Component {
 public:
  engine::Ref<engine::SoundSource> footstepAudioSource;

  /// Blended clips each raise their own steps; only the one that shows most is heard.
  void Footstep(const engine::AnimationEvent& event);

 protected:
  void OnCreate() override;
};

}  // namespace character
