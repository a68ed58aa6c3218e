#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/instrument.h"
#include "engine/audio/score.h"

namespace engine {

/// One instrument and what it plays.
struct Track {
  Instrument instrument;
  Score score;
  float stepTime = 1;  ///< Seconds.
  int repeats = 1;     ///< How often the score is played to fill the recipe.
  float gain = 1;
  float pan = 0;       ///< From -1 (left) to 1 (right).
  float echoTime = 0;  ///< Seconds between a note and its echoes, which swap sides.
  float echoGain = 0;
};

/// What a sound clip is made from. assets/sounds/README.md describes the files.
struct Recipe {
  std::vector<Track> tracks;
  float seconds = 0;  ///< Where a loop starts again; the last notes may ring on beyond it.
};

/// Reads assets/sounds/<name>.json.
Recipe LoadRecipe(std::string_view name);

}  // namespace engine
