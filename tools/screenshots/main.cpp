#include <chrono>
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "contact_sheet.h"
#include "engine/graphics/camera.h"
#include "game_shot.h"
#include "support/test_screen.h"

namespace {

void Take(const engine::JsonNode& shot, const std::filesystem::path& file) {
  support::TestEngine game(shot["seed"].Or(1));
  engine::CurrentDevice().screenSize = shot["size"].Or(engine::Vec2{1280, 720});
  if (shot["contactSheet"].Or(false)) {
    support::Make<screenshots::ContactSheet>();
  } else {
    screenshots::StageGameShot(game, shot);
  }

  support::TestScreen screen(shot["software"].Or(false) ? host::Screen::Power::Software
                                                        : host::Screen::Power::Hardware);
  screen.Capture().Save(file);
  if (getenv("NEAR")) { engine::Camera::Main()->nearPlane = 0.3137f; screen.Capture().Save(file.string() + ".near.png"); }
  double best = 1e9;
  for (int i = 0; i < shot["time"].Or(0); ++i) {
    const auto t = std::chrono::steady_clock::now();
    screen.Draw();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
  }
  fmt::print("{}: {} draw calls, {} triangles {:.1f}\n", file.string(), screen.counts.drawCalls,
             screen.counts.triangles, best > 1e8 ? 0 : best);
}

}  // namespace

/// Draws every shot of a list, from the real game and without a display.
int main(int argc, char** argv) {
  try {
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
