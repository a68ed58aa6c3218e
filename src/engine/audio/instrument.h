#pragma once

#include <vector>

namespace engine {

/// Samples a second of everything that is synthesised.
inline constexpr int kSampleRate = 44'100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

/// A value that starts at `from` and settles on `to`, covering about two thirds of the way every `time` seconds.
struct Glide {
  float from = 0;
  float to = 0;
  float time = 1;
};

/// One oscillator of an instrument.
struct Partial {
  float ratio = 1;  ///< Multiple of the note's frequency.
  float gain = 1;
  float decay = 0;  ///< Seconds in which it fades to about a third; 0 never fades.
};

/// How a note sounds: oscillators, through a filter, under an envelope.
struct Instrument {
  Wave wave = Wave::Sine;
  std::vector<Partial> partials = {Partial{}};
  float attack = 0.004f;  ///< Seconds from silence to full level.
  float release = 0.05f;  ///< Seconds from the note's end to silence.
  Glide bend;             ///< Semitones added to the pitch.
  float vibrato = 0;      ///< Semitones to either side.
  float vibratoRate = 0;  ///< Hertz.
  FilterKind filter = FilterKind::None;
  Glide cutoff;  ///< Hertz.
  float resonance = 0.7f;
};

/// The mono samples of one note, its release included. They start and end in silence.
/// @param pitch Semitones, 69 being 440 Hz.
std::vector<float> RenderNote(const Instrument& instrument, int pitch, float seconds);

}  // namespace engine
