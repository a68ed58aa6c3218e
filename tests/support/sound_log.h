#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_stage.h"
#include "engine/core/shared.h"

namespace support {

/// Notes the name of every clip that starts while it lives.
class SoundLog : public engine::Referable {
 public:
  SoundLog() {
    engine::Shared<engine::SoundStage>().onStart.Add(
        this, [this](const engine::SoundClip& clip) { names_.push_back(clip.name); });
  }

  /// The clips started since they were last taken.
  std::vector<std::string> Take() { return std::exchange(names_, {}); }

 private:
  std::vector<std::string> names_;
};

}  // namespace support
