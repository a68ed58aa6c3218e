/*
 * Builds the loading screen on a canvas of its own, with the title art above and a hint and
 * progress bar at the foot, then gives the `LoadingScreen` component on the root that bar and the
 * name of the scene to load.
 */
#include "game/panels/loading_screen.h"

#include "content/panels/panel_layouts.h"
#include "content/ui/controls.h"
#include "content/ui/title_art.h"
#include "engine/ui/canvas.h"

namespace content::panels {

using namespace ui;

void BuildLoadingScreen(SceneObject& root, std::string_view gameScene) {
  root.Add<engine::Canvas>(order::kLoadingScreen).opaque = true;
  Seascape(root);
  PinCentre(Logo(root, 150), anchor::kCentre, {0, 190});

  SceneObject& foot = Pin(Column(SafeArea(root), {.gap = 12}), anchor::kBottom, {0, 28});
  Label(foot, "Grab a brainrot and outrun the wave!");
  auto& screen = root.Add<game::LoadingScreen>();
  screen.loadingSlider = ProgressBar(foot, {620, 40}, Tone::Accent);
  screen.menuScene = gameScene;
}

}  // namespace content::panels
