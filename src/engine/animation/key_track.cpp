/*
 * Turns the numbers keyed in a clip file into curves over the clip's phase. Read checks the keys
 * and keeps them in rising order of phase, Echo makes a changed copy and sorts it again, and
 * Smooth takes one axis out of the keys and has slopes fitted to it. Smooth relies on that order,
 * because it skips a key that is not later than the last one it took.
 */
#include "engine/animation/key_track.h"

#include <fmt/format.h>

namespace engine {
namespace {

float Incline(const Curve::Key& from, const Curve::Key& to) {
  // Two keys at one time count as level, which avoids a division by zero.
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the two inclines keeps a cubic between its keys; at a peak the curve is level.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

// Needs at least two keys, since both ends look at a neighbour.
void FitSlopes(std::vector<Curve::Key>& keys) {
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    // Inclines of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, nearer the gentler one; inclines of opposite
    // sign give 0.
    keys[i].slope = SlopeBetween(Incline(keys[i - 1], keys[i]), Incline(keys[i], keys[i + 1]));
  }
  // Motion is under way at the clip's ends, but starts and stops gently inside it.
  if (keys.front().time == 0) keys.front().slope = Incline(keys[0], keys[1]);
  if (keys.back().time == 1) keys.back().slope = Incline(keys[keys.size() - 2], keys.back());
}

Vec3 ReadValue(std::span<const JsonNode> numbers) {
  constexpr float kLargest = 1000;
  Vec3 value = kZero;
  for (int axis = 0; axis < std::ssize(numbers); ++axis) value[axis] = numbers[axis].NumberIn(-kLargest, kLargest);
  return value;
}

}  // namespace

KeyTrack KeyTrack::Read(const JsonNode& node, int width) {
  const std::vector<JsonNode> items = node.IsNumber() ? std::vector{node} : node.Items();
  KeyTrack track;
  // A bare number was wrapped in a list above, so it passes here for a width of 1. A list of keys
  // that happens to have `width` items does not, as its first item is a list.
  if (std::ssize(items) == width && items.front().IsNumber()) {
    track.keys_.push_back({0, ReadValue(items)});
    return track;
  }
  for (const JsonNode& item : items) {
    const std::vector<JsonNode> numbers = item.Items();
    if (std::ssize(numbers) != width + 1) item.Fail(fmt::format("a phase followed by {} numbers", width));
    const float phase = numbers.front().NumberIn(0, 1);
    if (!track.Empty() && phase <= track.keys_.back().phase) item.Fail("later than the key before it");
    track.keys_.push_back({phase, ReadValue(std::span(numbers).subspan(1))});
  }
  return track;
}

KeyTrack KeyTrack::Echo(Vec3 factors, float delay) const {
  KeyTrack echo = *this;
  for (Key& key : echo.keys_) {
    key.value *= factors;
    // With a delay of 0.5, a key at 0.75 moves to 0.25 and may now belong before others, hence the
    // sort. The sort is stable, so keys that land on one phase keep their order and Smooth takes
    // the first.
    if (delay > 0) key.phase = Wrap(key.phase + delay, 1);
  }
  std::ranges::stable_sort(echo.keys_, {}, &Key::phase);
  return echo;
}

Curve KeyTrack::Smooth(int axis, bool closed) const {
  Curve curve;
  const int spareRounds = closed && keys_.size() > 1 ? 1 : 0;
  // A closed curve gets a copy of its keys on either side: phases 0 and 0.5 become -1, -0.5, 0,
  // 0.5, 1 and 1.5. The keys at the seam then have neighbours, and their slopes agree.
  for (int round = -spareRounds; round <= spareRounds; ++round) {
    for (const Key& key : keys_) {
      const float time = key.phase + round;
      if (curve.keys.empty() || time > curve.keys.back().time) curve.keys.push_back({time, key.value[axis]});
    }
  }
  if (curve.keys.size() > 1) FitSlopes(curve.keys);
  return curve;
}

}  // namespace engine
