/*
 * Draws the game's name and a layered sea behind it. Seascape adds its layers from back to front:
 * sky, sun, far swell, riders, near swell. The heights are tuned to each other, so that each cut
 * edge disappears behind the layer in front of it.
 */
#include "content/ui/title_art.h"

#include "content/catalogs.h"
#include "content/ui/flourishes.h"

namespace content::ui {
namespace {

constexpr float kWidestScreen = 2600;

struct Rider {
  Vec2 place;  ///< From the middle of the lower edge.
  float size;
  float tilt;
};

// The outer riders come first and the largest, in the middle, last, so that it is drawn over its
// neighbours.
constexpr Rider kRiders[] = {
    {{-390, 275}, 190, 12}, {{390, 275}, 190, -12}, {{-205, 290}, 220, 6}, {{205, 290}, 220, -6}, {{0, 305}, 260, 0}};

/// Spreads its choice over the catalogue, to show the common beside the rare.
void AddRiders(SceneObject& scene) {
  const auto& brainrots = GameCatalogs().brainrots.allBrainrot;
  for (size_t i = 0; i < std::size(kRiders); ++i) {
    const auto& [place, size, tilt] = kRiders[i];
    // With 50 brainrots the five riders show numbers 0, 10, 20, 30 and 40. The catalogue must not
    // be empty.
    const engine::Picture& picture = brainrots.at(i * brainrots.size() / std::size(kRiders)).sprite;
    SceneObject& rider = PinCentre(Portrait(scene, size, picture), anchor::kBottom, place).Object();
    Tilt(rider, tilt);
    // The last value grows from 0.6 to 0.96, so the riders do not bob in step.
    Sway(rider, {0, 18}, 0.6f + 0.09f * static_cast<float>(i));
  }
}

}  // namespace

engine::UiText& Logo(SceneObject& parent, float size) {
  const engine::Color top = CurrentTheme().gold;
  const engine::Color bottom = CurrentTheme().Of(Tone::Accent).bottom;
  engine::UiText& logo = Named(Label(parent, "TIDEHAUL", {.size = size}), "Logo");
  logo.SetGradient(engine::CornerGradient{top, top, bottom, bottom});
  Tilt(logo.Object(), 3);
  return logo;
}

SceneObject& Seascape(SceneObject& parent) {
  const Theme& theme = CurrentTheme();
  const Theme::Surface& sea = theme.Of(Tone::Sea);
  SceneObject& scene = AddElement(parent, "Seascape");
  engine::UiRect::Of(scene).blocksTouches = true;

  // Each layer ends where the next hides it: a software driver pays for every pixel.
  Box(scene, "Sky", {.color = sea.top, .bottomColor = theme.paper}, Placement::Inset(0, 220, 0, 0));
  const engine::BoxStyle sun{.color = theme.paper, .bottomColor = theme.gold, .radius = kPill};
  // The disc reaches from 70 to 470. Its upper 60 percent ends at 230, beneath the far swell,
  // which starts at 140 and is 125 high.
  Box(scene, "Sun", sun, Placement::Centred(anchor::kBottom, {0, 270}, Vec2(400))).fill = {0.6f,
                                                                                           engine::FillMode::FromTop};
  SceneObject& offing = AddElement(scene, "Offing", Placement::Inset(0, 140, 0, 0));
  Surf(offing, {.height = 125, .crest = 110, .color = sea.top, .seconds = 3.2f, .width = kWidestScreen});
  AddRiders(scene);
  // Comes after the riders to cover their lower edges, which lie at 175 to 180.
  Surf(scene, {.height = 200, .crest = 150, .color = sea.bottom, .seconds = 2.2f, .width = kWidestScreen});
  return scene;
}

}  // namespace content::ui
