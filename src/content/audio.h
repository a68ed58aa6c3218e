#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/prefab.h"

namespace content {

/// The clips that are not played through `MasterAudio`.
namespace sounds {
inline const engine::SoundClip kFootstep{"footstep"};
inline const engine::SoundClip kJumpEffort{"jump_effort"};
inline const engine::SoundClip kHardLand{"hard_land"};
inline const engine::SoundClip kWaveRoar{"varorad"};
}  // namespace sounds

/// `MasterAudio` with its two sources, both themes and every effect.
engine::Prefab MasterAudioPrefab();

/// The looping roar of a wave, heard from far off.
engine::SoundSource& AddWaveRoar(engine::SceneObject& wave);
/// A character's footstep, heard only close by.
engine::SoundSource& AddFootstepSource(engine::SceneObject& character);

}  // namespace content
