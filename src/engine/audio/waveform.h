#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/audio/recipe.h"

namespace engine {

/// The samples of a recipe. Only what is read is synthesised, and only once, so a long theme starts at once.
class Waveform {
 public:
  explicit Waveform(Recipe recipe);

  /// 2 when a track is panned, else 1. Only a mono sound can be given a direction.
  size_t Channels() const { return channels_; }

  /// Fills `out` with interleaved samples from the frame `position` on, and returns how many frames it wrote: fewer
  /// than fit only at the end of a sound that does not loop. In a loop the last notes ring on into the next round.
  size_t Read(size_t position, bool loop, std::span<float> out);

 private:
  /// One note, or one echo of it, at its place in time.
  struct Strike {
    size_t frame;
    size_t track;
    int pitch;
    int length;
    float gain;
    float pan;
  };

  void Schedule(size_t trackIndex);
  void SynthesiseUpTo(size_t frame);
  void Mix(const Strike& strike);

  Recipe recipe_;
  size_t channels_ = 1;
  size_t loopFrames_ = 0;
  size_t totalFrames_ = 0;
  std::vector<Strike> pending_;                                       ///< The next one is last.
  std::map<std::tuple<size_t, int, int>, std::vector<float>> notes_;  ///< By track, pitch and length.
  std::vector<float> samples_;
};

}  // namespace engine
