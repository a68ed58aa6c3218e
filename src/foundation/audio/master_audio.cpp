/*
 * Plays music, effects and vibration as far as the saved switches allow. OnCreate turns the entry
 * lists into maps by type, and the play methods look clips up there, logging a warning for a type
 * without one. SaveDataManager::Global must be set before most of these calls, since they read the
 * switches through it.
 */
#include "foundation/audio/master_audio.h"

#include <array>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "foundation/save/save_data_manager.h"
#include "foundation/singletons/singleton.h"

namespace foundation {
namespace {

constexpr int64_t kVibration[] = {0, 250};  ///< Milliseconds still, then vibrating.

std::string_view NameOf(SFXType type) {
  // In the order of SFXType, whose value is the index; a new type needs its name at the same
  // place.
  constexpr std::array kNames{"None",         "Click",   "Dead", "Cashout", "PickBrainrot",
                              "SellBrainrot", "Varorad", "Jump", "LevelUp"};
  return kNames.at(static_cast<size_t>(type));
}

std::string_view NameOf(MusicType type) {
  constexpr std::array kNames{"None", "MainTheme", "BattleTheme"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace

void MasterAudio::OnCreate() {
  // When the claim fails, the maps stay empty.
  if (!ClaimSlotForGood(Global, *this)) return;
  for (const auto& [type, clip] : musicEntries) musicDict[type] = clip;
  for (const auto& [type, clip] : sfxEntries) sfxDict[type] = clip;
}

void MasterAudio::PlaySFX(SFXType type) {
  // Tested before the lookup, so a missing clip gives no warning while effects are switched off.
  if (!SaveDataManager::Global->GetSfx()) return;
  const auto found = sfxDict.find(type);
  if (found == sfxDict.end()) return engine::log::Warning("SFX '{0}' not found!", NameOf(type));
  sfxSource->PlayOneShot(found->second);
}

void MasterAudio::PlaySFX(const engine::SoundClip& clip) {
  if (SaveDataManager::Global->GetSfx()) sfxSource->PlayOneShot(clip);
}

void MasterAudio::PlayMusic(MusicType type, bool loop) {
  const auto found = musicDict.find(type);
  // Returning here leaves the present music and musicTypeCurrent_ as they were.
  if (found == musicDict.end()) return engine::log::Warning("Music '{0}' not found!", NameOf(type));
  musicTypeCurrent_ = type;
  musicSource->clip = found->second;
  musicSource->loop = loop;
  // Set at each start, which overrides an earlier SetMusicVolume. Music that is switched off still
  // runs, silently.
  musicSource->volume = SaveDataManager::Global->GetMusic() ? 1 : 0;
  musicSource->Play();
}

void MasterAudio::PlayVibration() {
  if (SaveDataManager::Global->GetVibration()) engine::CurrentDevice().vibrate(kVibration, engine::kNoRepeat);
}

}  // namespace foundation
