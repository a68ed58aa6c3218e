/*
 * Parses a line of music word by word. score.steps is both the count so far and the step at which
 * the current word's notes start, so it goes up only after the word is dealt with.
 */
#include "engine/audio/score.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kDrumPitch = 36;
constexpr float kSoftHit = 0.45f;

int ParsePitch(const std::string& word) {
  // A letter's place is its distance from C in semitones; the blanks stand for the altered notes
  // between.
  constexpr std::string_view kScale = "C D EF G A B";
  const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
  // The length is tested first, so an empty name, as in "C4++E4", is rejected before its first
  // letter is looked at.
  const bool wellFormed = (word.size() == 2 || altered) && kScale.find(word.front()) != std::string_view::npos &&
                          word.back() >= '0' && word.back() <= '8';
  if (!wellFormed) throw std::invalid_argument("\"" + word + "\" is not a note");

  // C4 gives 0 + 12 * 5 = 60 and A4 gives 9 + 60 = 69. Bb2 starts from 11 + 36 = 47 and ends at
  // 46.
  const int natural = static_cast<int>(kScale.find(word.front())) + 12 * (word.back() - '0' + 1);
  if (!altered) return natural;
  return word[1] == '#' ? natural + 1 : natural - 1;
}

void HoldLastNotes(Score& score) {
  for (auto note = score.notes.rbegin(); note != score.notes.rend(); ++note) {
    // Only notes that last right up to this step are held, which covers a whole chord. After a
    // rest there are none, so the hold adds silence.
    if (note->step + note->length != score.steps) break;
    ++note->length;
  }
}

void AddChord(Score& score, const std::string& word) {
  std::istringstream chord(word);
  for (std::string name; std::getline(chord, name, '+');) {
    score.notes.push_back({.step = score.steps, .pitch = ParsePitch(name)});
  }
}

}  // namespace

Score ParseScore(std::string_view text) {
  Score score;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    // Skips the count below, so a bar line takes no time.
    if (word == "|") continue;
    if (word == "-") {
      HoldLastNotes(score);
    } else if (word == "x" || word == "o") {
      score.notes.push_back({.step = score.steps, .pitch = kDrumPitch, .level = word == "x" ? 1 : kSoftHit});
    } else if (word != ".") {
      AddChord(score, word);
    }
    ++score.steps;
  }
  return score;
}

}  // namespace engine
