/*
 * Turns a recipe into samples on demand. The constructor lays out every note and echo as strikes
 * in order of time. Reading first mixes the strikes that begin before its end into one growing
 * buffer, then adds from that buffer to the output. The buffer holds a single pass with its
 * ringing tail, and a loop is made by overlaying shifted copies of it.
 */
#include "engine/audio/waveform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {
namespace {

constexpr int kEchoes = 2;

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

}  // namespace

Waveform::Waveform(Recipe recipe)
    : recipe_(std::move(recipe)), loopFrames_(std::max<size_t>(Frames(recipe_.seconds), 1)), totalFrames_(loopFrames_) {
  for (size_t track = 0; track < recipe_.tracks.size(); ++track) {
    if (recipe_.tracks[track].pan != 0) channels_ = 2;
    Schedule(track);
  }
  // Descending, so that the earliest strike can be taken off the back without moving the others.
  std::ranges::stable_sort(pending_, std::greater{}, &Strike::frame);
  samples_.reserve(totalFrames_ * channels_);
}

size_t Waveform::Read(size_t position, bool loop, std::span<float> out) {
  size_t frames = out.size() / channels_;
  if (!loop) frames = std::min(frames, totalFrames_ - std::min(position, totalFrames_));
  const size_t end = position + frames;
  SynthesiseUpTo(std::min(end, totalFrames_));

  std::ranges::fill(out, 0.0f);
  // Rounds start `loopFrames_` apart but last `totalFrames_`, so they overlap. With 100 and 130
  // frames, reading 10 frames from 210 adds round 1 from its frame 110 and round 2 from its frame
  // 10; round 0 is over and adds nothing.
  const size_t lastRound = loop ? end / loopFrames_ : 0;
  const size_t firstRound = loop && position > totalFrames_ ? (position - totalFrames_) / loopFrames_ : 0;
  for (size_t round = firstRound; round <= lastRound; ++round) {
    const size_t start = round * loopFrames_;
    const size_t from = std::max(position, start) * channels_;
    const size_t to = std::min(end, start + totalFrames_) * channels_;
    for (size_t i = from; i < to; ++i) out[i - position * channels_] += samples_[i - start * channels_];
  }
  return frames;
}

void Waveform::Schedule(size_t trackIndex) {
  const Track& track = recipe_.tracks[trackIndex];
  const int echoes = track.echoGain > 0 ? kEchoes : 0;
  for (int repeat = 0; repeat < track.repeats; ++repeat) {
    for (const Note& note : track.score.notes) {
      const double start = static_cast<double>(repeat * track.score.steps + note.step) * track.stepTime;
      const size_t ringing = Frames(static_cast<float>(note.length) * track.stepTime + track.instrument.release) + 1;
      Strike strike{Frames(start), trackIndex, note.pitch, note.length, track.gain * note.level, track.pan};
      // Each echo is later, scaled once more and on the other side: gain 0.8 with an `echoGain` of
      // 0.5 gives strikes of 0.8, 0.4 and 0.2.
      for (int echo = 0; echo <= echoes; ++echo) {
        pending_.push_back(strike);
        totalFrames_ = std::max(totalFrames_, strike.frame + ringing);
        strike.frame += Frames(track.echoTime);
        strike.gain *= track.echoGain;
        strike.pan = -strike.pan;
      }
    }
  }
}

void Waveform::SynthesiseUpTo(size_t frame) {
  // A strike adds only to samples from its own frame on, so once the earlier ones are mixed,
  // everything before `frame` is final.
  while (!pending_.empty() && pending_.back().frame < frame) {
    Mix(pending_.back());
    pending_.pop_back();
  }
  if (pending_.empty()) notes_.clear();
  // Silent stretches need samples too, since `Read` indexes the buffer up to here.
  samples_.resize(std::max(samples_.size(), frame * channels_));
}

void Waveform::Mix(const Strike& strike) {
  const Track& track = recipe_.tracks[strike.track];
  // Strikes that differ only in time, gain or pan share one rendering.
  std::vector<float>& note = notes_[{strike.track, strike.pitch, strike.length}];
  if (note.empty())
    note = RenderNote(track.instrument, strike.pitch, static_cast<float>(strike.length) * track.stepTime);

  samples_.resize(std::max(samples_.size(), (strike.frame + note.size()) * channels_));
  for (size_t channel = 0; channel < channels_; ++channel) {
    // The squares of both gains add up to the same sum at any pan from -1 to 1; at 0 each channel
    // gets the plain gain.
    const float gain = strike.gain * std::sqrt(channel == 0 ? 1 - strike.pan : 1 + strike.pan);
    float* const first = &samples_[strike.frame * channels_ + channel];
    for (size_t i = 0; i < note.size(); ++i) first[i * channels_] += gain * note[i];
  }
}

}  // namespace engine
