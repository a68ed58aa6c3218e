/*
 * Makes the painted pieces of the interface out of plain rounded boxes. Box is the base of nearly
 * all of them: Slab stacks three uncoloured boxes and lets Retone colour them, and Card puts a
 * stack on such a slab. Colours come from CurrentTheme at the time of the call, so a piece that is
 * already built keeps its look until it is painted again.
 */
#include "content/ui/surfaces.h"

namespace content::ui {
namespace {

constexpr float kCardRadius = 24;
constexpr float kWellRadius = 18;

}  // namespace

engine::UiBox& Box(SceneObject& parent, std::string name, const engine::BoxStyle& style, const Placement& placement) {
  return AddElement(parent, std::move(name), placement).Add<engine::UiBox>(style);
}

void Slab(SceneObject& element, Tone tone, float radius) {
  // The lip comes first, so that the later layers lie over it. Its lower inset of -6 lets it stick
  // out below the element.
  Box(element, "Lip", {.radius = radius, .borderWidth = kRim, .borderColor = CurrentTheme().ink},
      Placement::Inset(0, -kLip, 0, 0));
  Box(element, "Sheen", {.radius = radius - kRim}, Placement::Filling(kRim));
  // The upper inset is 7 and the sheen's is 3.5, which leaves a bright strip of 3.5 along the top.
  Box(element, "Face", {.radius = radius - kRim}, Placement::Inset(kRim, kRim - 0.5f, kRim, 2 * kRim));
  Retone(element, tone);
}

void Retone(SceneObject& slab, Tone tone) {
  const Theme::Surface& surface = CurrentTheme().Of(tone);
  // Layers are found by the names that Slab gave them, and the result is used unchecked, so the
  // element must have been through Slab.
  const auto styleOf = [&](std::string_view layer) -> auto& { return slab.Find(layer)->Get<engine::UiBox>()->style; };
  styleOf("Lip").color = surface.lip;
  styleOf("Sheen").color = engine::Lerp(surface.top, engine::kWhite, 0.55f);
  styleOf("Face").color = surface.top;
  styleOf("Face").bottomColor = surface.bottom;
}

SceneObject& Card(SceneObject& parent, Tone tone, engine::Flow flow, const StackOptions& options) {
  SceneObject& card = AddElement(parent, "Card", Placement::Flowing(options.size));
  engine::UiRect::Of(card).blocksTouches = true;
  // Painted before the stack gets its content, which would otherwise end up behind the face.
  Slab(card, tone, kCardRadius);
  return Stack(card, flow, options).Object();
}

SceneObject& Well(SceneObject& parent, engine::Flow flow, const StackOptions& options) {
  auto& well =
      Box(parent, "Well", {.color = CurrentTheme().well, .radius = kWellRadius}, Placement::Flowing(options.size));
  return Stack(well.Object(), flow, options).Object();
}

SceneObject& Chip(SceneObject& parent, std::string icon, std::string_view text, engine::Color color) {
  constexpr float kHeight = 52;
  SceneObject& chip = Named(Row(parent, {.size = {0, kHeight}, .gap = 10, .padding = {kGap, 0}}), "Chip");
  chip.Add<engine::UiBox>(engine::BoxStyle{.color = CurrentTheme().shade, .radius = kPill});
  Icon(chip, std::move(icon), 38, color);
  Label(chip, text, {.color = color});
  return chip;
}

SceneObject& Coin(SceneObject& parent, float size) {
  const Theme& theme = CurrentTheme();
  const Theme::Surface& metal = theme.Of(Tone::Accent);
  const engine::BoxStyle edge{
      .color = theme.gold, .bottomColor = metal.top, .radius = kPill, .borderWidth = kRim, .borderColor = theme.ink};
  SceneObject& coin = Box(parent, "Coin", edge, Placement::Flowing(Vec2(size))).Object();
  // The gradient runs the opposite way to a slab's face. At size 100 the inset is 3.5 + 9 = 12.5,
  // which leaves a stamp 75 wide.
  Box(coin, "Stamp", {.color = metal.bottom, .bottomColor = metal.top, .radius = kPill},
      Placement::Filling(kRim + size * 0.09f));
  engine::UiImage& sign = Portrait(coin, size * 0.62f, engine::Picture::Icon("currency-usd"));
  sign.outline = {.width = 0.02f, .color = engine::kWhite};
  return coin;
}

engine::UiBox& Glow(SceneObject& parent, float size, engine::Color color) {
  return Box(parent, "Glow", {.color = color, .radius = kPill, .softness = size / 2},
             Placement::Centred(anchor::kCentre, Vec2(0), Vec2(size)));
}

}  // namespace content::ui
