/*
 * Reads the command line into `Options` with CLI11. Each option is bound to a field or a callback
 * first, and the parse then fills them in, so options that are not given leave their fields'
 * defaults. A request for help prints the text and returns nothing, while a mistake throws its
 * message followed by the help.
 */
#include "host/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "engine/core/parse.h"

namespace host {
namespace {

constexpr int kLargestSide = 8192;

// A half that is not a number becomes 0, which the range check refuses along with sizes that are
// too small.
glm::ivec2 ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const glm::ivec2 size{engine::ParseNumber<int>(text.substr(0, cross)).value_or(0),
                        engine::ParseNumber<int>(cross == text.npos ? "" : text.substr(cross + 1)).value_or(0)};
  // Clamping leaves a valid size as it was, so one comparison checks both sides: 9000x720 clamps
  // to 8192x720, differs, and is refused.
  if (glm::clamp(size, 1, kLargestSide) != size) {
    throw std::runtime_error(fmt::format("--size must be like 1280x720, with sides from 1 to {}", kLargestSide));
  }
  return size;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App app("Tidehaul: haul strange creatures home before the wave comes.", "tidehaul");
  app.add_option("--data-dir", options.dataFolder, "Where preferences.json and events.jsonl live")->type_name("DIR");
  // The callback runs during the parse, so what `ParseSize` throws reaches the handler below and
  // gets the help text added.
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Window size (1280x720)")
      ->type_name("WxH");
  app.add_option("--seed", options.seed, "Random seed")->type_name("N");
  app.add_option("--scene", options.scene, "The game, or the climbing yard")->check(CLI::IsMember({"game", "yard"}));
  app.add_option("--remote-values", options.remoteValues, "Other remote values")->type_name("FILE");
  app.add_flag("--offline", options.offline, "Report no network");
  app.add_flag("--cheats", options.cheats, "F1 opens the debug panel");
  // Kept so that the options below can require it: `--headless` or `--screenshot` without
  // `--frames` is a mistake, as are those two together.
  CLI::Option* frames =
      app.add_option("--frames", options.frames, "Run N frames of 1/60 s without a display, then quit")
          ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
          ->type_name("N");
  CLI::Option* headless = app.add_flag("--headless", options.headless, "Draw nothing")->needs(frames);
  app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")
      ->type_name("FILE")
      ->needs(frames)
      ->excludes(headless);

  // CLI11's request for help is itself a `std::runtime_error`, so it has to be caught first, or
  // `--help` would be reported as a mistake.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return std::nullopt;
  } catch (const std::runtime_error& mistake) {
    throw std::runtime_error(fmt::format("{}\n\n{}", mistake.what(), app.help()));
  }
  return options;
}

}  // namespace host
