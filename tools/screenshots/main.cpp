/*
 * Runs a list of shots from the command line and writes one PNG for each, named after its entry.
 * Each shot gets its own engine, so nothing staged for one carries into the next. The first
 * failure ends the run with an error code, leaving the earlier pictures in the folder.
 */
#include "contact_sheet.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "game_shot.h"
#include "support/test_screen.h"

namespace {

constexpr engine::Vec2 kUsualSize{1280, 720};

void Take(const engine::JsonNode& shot, const std::filesystem::path& file) {
  support::TestEngine game(shot["seed"].Or(1));
  // Set before staging, because the contact sheet lays itself out by this size.
  engine::CurrentDevice().screenSize = shot["size"].Or(kUsualSize);
  if (shot["contactSheet"].Or(false)) {
    support::Make<screenshots::ContactSheet>();
  } else {
    screenshots::StageGameShot(game, shot);
  }

  support::TestScreen screen(host::Screen::Power::Hardware);
  screen.Capture().Save(file);
  // Checked after saving, so a shot that logged errors still leaves its picture; only the first
  // error is reported.
  const std::vector<std::string> errors = game.TakeErrors();
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}: {}", file.string(), errors.front()));
  fmt::print("{}: {} draw calls, {} triangles\n", file.string(), screen.counts.drawCalls, screen.counts.triangles);
}

}  // namespace

/// Draws every shot of a list, from the real game and without a display.
int main(int argc, char** argv) {
  try {
    // The program name counts too, hence three for two arguments.
    if (argc != 3) throw std::invalid_argument("give a list of shots and a folder for the pictures");
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (const auto& [name, shot] : engine::ReadJsonFile(argv[1], argv[1]).Members()) {
      Take(shot, folder / (name + ".png"));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "screenshots: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
