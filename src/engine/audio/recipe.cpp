/*
 * Reads a sound file into a Recipe and rejects values that could not be rendered, naming the node
 * at fault. The file counts time in beats, which are turned into seconds while reading, so a
 * Recipe holds seconds only. If the file gives its length in beats, each track must fill it a
 * whole number of times; otherwise the longest track sets the length.
 */
#include "engine/audio/recipe.h"

#include <fmt/format.h>

#include "engine/core/assets.h"

namespace engine {
namespace {

// A slip in a file must not ask for hours of samples, or for millions of notes.
constexpr float kLongestRecipe = 300;  ///< Seconds.
constexpr float kLongestTail = 10;     ///< Seconds, of a release or between echoes.
constexpr float kShortestStep = 0.01f;

Glide ReadGlide(const JsonNode& node, float lowest) {
  const Vec3 values = node.As<Vec3>();
  // The time must be above 0 because a glide divides by it. The limit holds for both ends of the
  // glide.
  if (values.x < lowest || values.y < lowest || values.z <= 0) {
    node.Fail(fmt::format("[from, to, seconds], with values from {} up and some time between them", lowest));
  }
  return {values.x, values.y, values.z};
}

std::vector<Partial> ReadPartials(const JsonNode& node) {
  std::vector<Partial> partials;
  // In the order ratio, gain, decay.
  for (const Vec3 values : node.AsList<Vec3>()) partials.push_back({values.x, values.y, values.z});
  return partials;
}

void ReadFilter(const JsonNode& node, Instrument& instrument) {
  constexpr float kLowestCutoff = 20;
  constexpr std::pair<const char*, FilterKind> kFilters[] = {
      {"lowPass", FilterKind::LowPass}, {"bandPass", FilterKind::BandPass}, {"highPass", FilterKind::HighPass}};
  // An instrument has one filter. If a node has several of these keys, the last in this table
  // wins: highPass over lowPass.
  for (const auto& [key, kind] : kFilters) {
    if (!node[key]) continue;
    instrument.filter = kind;
    instrument.cutoff = ReadGlide(node[key], kLowestCutoff);
  }
  if (node["resonance"]) instrument.resonance = node["resonance"].Positive();
}

Instrument ReadInstrument(const JsonNode& node) {
  constexpr float kDeepestBend = -48;
  // Starts from the defaults, and a key that is absent leaves its default in place.
  Instrument instrument;
  if (node["wave"]) instrument.wave = node["wave"].AsEnum<Wave>({"sine", "triangle", "square", "saw", "noise"});
  if (node["partials"]) instrument.partials = ReadPartials(node["partials"]);
  if (node["attack"]) instrument.attack = node["attack"].Positive();
  if (node["release"]) instrument.release = node["release"].Positive();
  // The default release is well below the limit, so this fails only for a release that the file
  // gives.
  if (instrument.release > kLongestTail) node["release"].Fail(fmt::format("at most {} seconds", kLongestTail));
  if (node["bend"]) instrument.bend = ReadGlide(node["bend"], kDeepestBend);
  const Vec2 vibrato = node["vibrato"].Or(Vec2(0));
  instrument.vibrato = vibrato.x;
  instrument.vibratoRate = vibrato.y;
  ReadFilter(node, instrument);
  return instrument;
}

Score ReadScore(const JsonNode& node) {
  std::string text;
  // The blank keeps the last word of a line apart from the first of the next.
  for (const std::string& line : node.AsList<std::string>()) text += line + ' ';
  try {
    return ParseScore(text);
  } catch (const std::invalid_argument& error) {
    // The parser knows only the text, so its message is passed on here with the place in the file.
    node.Fail(fmt::format("a score, but {}", error.what()));
  }
}

/// In seconds.
float ReadBeats(const JsonNode& node, float beatTime) {
  // The limits are turned into beats, because the number is checked as it stands in the file. At
  // 120 beats a minute a beat is 0.5 seconds, and 0.02 to 600 beats are allowed.
  return node.NumberIn(kShortestStep / beatTime, kLongestRecipe / beatTime) * beatTime;
}

Track ReadTrack(const JsonNode& node, float beatTime) {
  // The delay in beats, then the gain. A negative delay passes the check and is raised to 0 below.
  const Vec2 echo = node["echo"].Or(Vec2(0));
  if (echo.x * beatTime > kLongestTail) node["echo"].Fail(fmt::format("at most {} seconds late", kLongestTail));
  return {.instrument = ReadInstrument(node),
          .score = ReadScore(node["notes"]),
          .stepTime = ReadBeats(node["step"], beatTime),
          .gain = node["gain"].NumberIn(0, 1),
          .pan = node["pan"] ? node["pan"].NumberIn(-1, 1) : 0,
          .echoTime = std::max(echo.x, 0.0f) * beatTime,
          .echoGain = echo.y};
}

// One pass through the score, without repeats.
float Length(const Track& track) { return static_cast<float>(track.score.steps) * track.stepTime; }

int RepeatsToFill(float seconds, const Track& track, const JsonNode& notes) {
  const float repeats = seconds / Length(track);
  // A track of 4 seconds fills a loop of 8 twice; one of 3 seconds gives 2.67 and is rejected. The
  // small tolerance allows for rounding in the division. A track much longer than the loop would
  // round to 0 repeats, which the first condition rules out, and a score without steps fails the
  // second, as its quotient is infinite.
  const bool fits = repeats > 0.5f && std::abs(repeats - std::round(repeats)) < 1e-3f;
  if (!fits) notes.Fail(fmt::format("a whole part of the loop, which its {} steps are not", track.score.steps));
  return static_cast<int>(std::lround(repeats));
}

}  // namespace

Recipe LoadRecipe(std::string_view name) {
  const JsonNode file = ReadAsset(fmt::format("sounds/{}.json", name));
  // Without a tempo a beat lasts one second, so the file's numbers are seconds.
  const float beatTime = file["tempo"] ? 60 / file["tempo"].Positive() : 1;
  Recipe recipe;
  if (file["beats"]) recipe.seconds = ReadBeats(file["beats"], beatTime);
  for (const JsonNode& node : file["tracks"].Items()) {
    Track& track = recipe.tracks.emplace_back(ReadTrack(node, beatTime));
    // ReadBeats limits a single step, but many steps together can still be too long.
    if (Length(track) > kLongestRecipe) node["notes"].Fail(fmt::format("at most {} seconds long", kLongestRecipe));
    if (file["beats"]) {
      track.repeats = RepeatsToFill(recipe.seconds, track, node["notes"]);
    } else {
      recipe.seconds = std::max(recipe.seconds, Length(track));
    }
  }
  return recipe;
}

}  // namespace engine
