#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct Note {
  int step = 0;    ///< When it starts.
  int length = 1;  ///< In steps.
  int pitch = 0;   ///< Semitones, 60 being C4.
  float level = 1;
};

/// A line of music on a grid of equal steps.
struct Score {
  std::vector<Note> notes;
  int steps = 0;
};

/// Reads words separated by blanks, one to a step: a note ("C4", "F#5", "Bb2"), a chord ("C4+E4+G4"), "-" to hold,
/// "." to rest, and "x" or "o" for a hard or a soft drum hit. A "|" is a bar line, for the eye only.
/// @throws std::invalid_argument naming a word that is none of these.
Score ParseScore(std::string_view text);

}  // namespace engine
