#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_stage.h"
#include "host/sound/sound_device.h"
#include "host/sound/sound_stream.h"

namespace host {

/// Makes the engine's sound stage heard. It must not outlive the engine.
class Mixer {
 public:
  explicit Mixer(std::unique_ptr<SoundDevice> device);
  ~Mixer();

  /// Call it after every frame. A suspended game is silent, and goes on from where it was.
  void Update(const engine::Pose& listener);

  SoundDevice& Device() { return *device_; }

 private:
  /// False once the voice has run out.
  bool Play(const engine::Voice& voice, const engine::Pose& listener);
  /// Null, after one error in the log, for a clip whose recipe cannot be read.
  engine::Waveform* WaveformOf(const engine::SoundClip& clip);

  std::unique_ptr<SoundDevice> device_;
  engine::SoundStage& stage_;
  std::map<std::string, std::optional<engine::Waveform>> waveforms_;
  std::map<uint64_t, SoundStream> streams_;  ///< By voice.
  std::vector<uint64_t> finished_;
};

}  // namespace host
