/*
 * Synthesises one note into a buffer of samples. The partials are added up first, the filter then
 * runs over their sum, and the envelope comes last, so that whatever still rings in the filter
 * fades to silence too. Pitch and cutoff glide, but are worked out anew only once a block, which
 * saves costly functions on every sample.
 */
#include "engine/audio/instrument.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
// Kept below half the sample rate, where the tangent in Filter would grow without bound.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr size_t kBlock = 16;  ///< Samples for which pitch and cutoff are held.

float At(const Glide& glide, float time) { return glide.to + (glide.from - glide.to) * std::exp(-time / glide.time); }

float Frequency(const Instrument& instrument, int pitch, float time) {
  const float wobble = instrument.vibrato * std::sin(2 * kPi * instrument.vibratoRate * time);
  // Twelve semitones double the frequency: pitch 81 gives 440 * 2 = 880 Hz.
  return 440 * std::exp2((static_cast<float>(pitch - 69) + At(instrument.bend, time) + wobble) / 12);
}

/// A falling ramp whose jump is spread over two samples, so that high notes do not alias.
float SmoothSaw(float phase, float step) {
  const float ramp = 1 - 2 * phase;
  if (phase < step) {
    const float rest = 1 - phase / step;
    // At phase 0 the ramp is 1 and the rest 1, which gives 0. Just before phase 1 the other branch
    // gives -1 + 1 = 0, so the two sides of the jump meet.
    return ramp - rest * rest;
  }
  if (phase > 1 - step) {
    const float rest = 1 - (1 - phase) / step;
    return ramp + rest * rest;
  }
  return ramp;
}

float Oscillate(Wave wave, float phase, float step, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5f);
    case Wave::Square:
      // Two saws half a cycle apart: their ramps cancel and leave 1 in the first half and -1 in
      // the second, with both jumps already smoothed.
      return SmoothSaw(phase, step) - SmoothSaw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    case Wave::Saw:
      return SmoothSaw(phase, step);
    case Wave::Noise:
      return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
  }
  return 0;
}

void AddPartial(const Instrument& instrument, const Partial& partial, int pitch, std::span<float> samples) {
  constexpr float kInaudible = 1e-4f;
  // The factor for a single sample; over `decay` seconds the product comes to 1/e, about 0.37.
  const float fade = partial.decay > 0 ? std::exp(-kSampleTime / partial.decay) : 1;
  // Seeded from the pitch, so the same note is rendered with the same noise each time.
  std::minstd_rand noise(static_cast<unsigned>(pitch) + 1);
  float level = partial.gain;
  float phase = 0;
  float step = 0;
  // A decaying partial ends the loop once it can no longer be heard, which spares the rest of a
  // long note.
  for (size_t i = 0; i < samples.size() && level > kInaudible; ++i) {
    if (i % kBlock == 0) {
      const float frequency = partial.ratio * Frequency(instrument, pitch, static_cast<float>(i) * kSampleTime);
      step = std::min(frequency, kHighestFrequency) * kSampleTime;
    }
    // Added and not assigned, because the partials share the buffer; it has to start out as zeros.
    samples[i] += level * Oscillate(instrument.wave, phase, step, noise);
    level *= fade;
    phase += step;
    // A step is at most 0.45 of a cycle, so subtracting once is enough.
    if (phase >= 1) phase -= 1;
  }
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
void Filter(const Instrument& instrument, std::span<float> samples) {
  // The resonance must not be 0. A higher one damps less and makes the cutoff ring more.
  const float damping = 1 / instrument.resonance;
  float bandState = 0;
  float lowState = 0;
  float gain = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i % kBlock == 0) {
      const float cutoff = std::min(At(instrument.cutoff, static_cast<float>(i) * kSampleTime), kHighestFrequency);
      gain = std::tan(kPi * cutoff * kSampleTime);
    }
    // The band and low outputs of this sample depend on the high one and feed back into it, so the
    // equations are solved for it directly instead of using the sample before.
    const float high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    // Each state moves by twice the gain times its input, the trapezoidal rule; the outputs above
    // lie halfway.
    bandState = gain * high + band;
    lowState = gain * band + low;
    if (instrument.filter == FilterKind::LowPass) samples[i] = low;
    if (instrument.filter == FilterKind::BandPass) samples[i] = band;
    if (instrument.filter == FilterKind::HighPass) samples[i] = high;
  }
}

void ApplyEnvelope(const Instrument& instrument, float seconds, std::span<float> samples) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleTime;
    const float rise = std::min(time / instrument.attack, 1.0f);
    // Above 1 until the note ends, hence the clamp. Squared below, it leaves a quarter of the
    // level halfway through the release.
    const float fall = std::clamp(1 - (time - seconds) / instrument.release, 0.0f, 1.0f);
    samples[i] *= rise * fall * fall;
  }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, int pitch, float seconds) {
  // The release is added to the length, as it begins only when the note's own time is over.
  std::vector<float> samples(static_cast<size_t>((seconds + instrument.release) * kSampleRate));
  for (const Partial& partial : instrument.partials) AddPartial(instrument, partial, pitch, samples);
  if (instrument.filter != FilterKind::None) Filter(instrument, samples);
  ApplyEnvelope(instrument, seconds, samples);
  return samples;
}

}  // namespace engine
