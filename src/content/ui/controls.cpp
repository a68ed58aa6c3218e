/*
 * Assembles switches, bars, sliders, text fields and drop-downs from boxes, labels and icons, and
 * hands the parts to the engine component that drives them. Private helpers draw what the controls
 * share: the rimmed box, the knob, the groove and the text of a field. Each builder first makes an
 * element of its full size and then hangs the parts below it, so later parts lie over earlier
 * ones. The component sits on the outer element, and knows its parts only through the references
 * set here.
 */
#include "content/ui/controls.h"

#include "engine/ui/canvas.h"

namespace content::ui {
namespace {

constexpr Vec2 kSwitchTrack{124, 52};
constexpr float kKnob = 50;
constexpr float kFieldRadius = 18;
constexpr float kListHeight = 260;  ///< Cuts an entry in half, to show that there are more.

engine::BoxStyle Rimmed(engine::Color color, float radius) {
  return {.color = color, .radius = radius, .borderWidth = kRim, .borderColor = CurrentTheme().ink};
}

SceneObject& Knob(SceneObject& parent, Tone tone, Vec2 point, float shift) {
  SceneObject& knob = AddElement(parent, "Knob", Placement::Centred(point, {shift, 3}, Vec2(kKnob)));
  Slab(knob, tone, kPill);
  return knob;
}

// Builds one of the two looks of a switch. `inwards` points from the knob's end of the track to
// its middle: for "on" the knob's centre lies 24 units left of the right edge, so the knob, with
// its radius of 25, juts out by one unit. The word moves the same way, into the space that the
// knob leaves free.
SceneObject& SwitchLook(SceneObject& parent, bool on) {
  const Theme::Surface& surface = CurrentTheme().Of(on ? Tone::Go : Tone::Muted);
  SceneObject& look =
      Box(parent, on ? "On" : "Off", Rimmed(surface.bottom, kPill), Placement::Flowing(kSwitchTrack)).Object();
  const float inwards = on ? -1 : 1;
  Knob(look, Tone::Plain, on ? anchor::kRight : anchor::kLeft, inwards * (kKnob / 2 - 1));
  Pin(Label(look, on ? "ON" : "OFF", {.size = 22}), anchor::kCentre, {inwards * 21, 1});
  // Both looks lie in the same place, so just one may be active.
  look.SetActive(!on);
  return look;
}

/// Paints the element as a groove, and returns the coloured part that lies in it.
engine::UiRect& Groove(SceneObject& element, Tone tone) {
  const Theme& theme = CurrentTheme();
  element.Add<engine::UiBox>(Rimmed(engine::Lerp(theme.ink, engine::kWhite, 0.2f), kPill));
  // Inset by the rim, so that a full bar leaves the groove's edge in sight.
  SceneObject& inside = AddElement(element, "Inside", Placement::Filling(kRim));
  auto& fill =
      Box(inside, "Fill", {.color = theme.Of(tone).top, .bottomColor = theme.Of(tone).bottom, .radius = kPill});
  return engine::UiRect::Of(fill.Object());
}

SceneObject& Field(SceneObject& parent, std::string name, float width) {
  return Box(parent, std::move(name), Rimmed(engine::kWhite, kFieldRadius), Placement::Flowing({width, kTouchSize}))
      .Object();
}

// The text keeps a gap from both ends of the field. `tint` multiplies the ink, so white leaves it
// unchanged and a lower alpha makes it fainter.
engine::UiText& FieldText(SceneObject& field, std::string_view text, float width, engine::Color tint = engine::kWhite) {
  auto& label = BodyText(field, text, {.color = tint, .width = width - 2 * kGap, .align = engine::TextAlign::Left});
  return Pin(label, anchor::kLeft, {kGap, 0});
}

// Fills one entry of an open list. The plate is 3 units short at the top and the bottom, which
// parts neighbours by 6, as the grid itself has no gap.
void BuildListEntry(SceneObject& entry, float width) {
  entry.Add<engine::UiRect>(Placement::Flowing());
  entry.Add<engine::UiButton>();
  Box(entry, "Plate", {.color = CurrentTheme().well, .radius = 12}, Placement::Inset(0, 3, 0, 3));
  FieldText(entry, "", width);
}

}  // namespace

SwitchFace Switch(SceneObject& parent, std::string name) {
  SceneObject& object = AddElement(parent, std::move(name), Placement::Flowing({kSwitchTrack.x, kTouchSize}));
  return {object, SwitchLook(object, true), SwitchLook(object, false)};
}

engine::UiToggle& Toggle(SceneObject& parent, std::string name) {
  const SwitchFace face = Switch(parent, std::move(name));
  auto& toggle = face.object.Add<engine::UiToggle>();
  toggle.onLook = face.on;
  toggle.offLook = face.off;
  return toggle;
}

engine::UiSlider& ProgressBar(SceneObject& parent, Vec2 size, Tone tone) {
  SceneObject& bar = AddElement(parent, "Progress", Placement::Flowing(size));
  auto& slider = bar.Add<engine::UiSlider>();
  slider.fill = Groove(bar, tone);
  // Set last, when the fill is in place.
  slider.SetValue(0);
  return slider;
}

engine::UiSlider& Slider(SceneObject& parent, std::string name, float width) {
  constexpr float kGrooveMargin = 20;
  SceneObject& object = AddElement(parent, std::move(name), Placement::Flowing({width, kTouchSize}));
  // Half a knob is kept free at each end, so that the knob stays within the width at both
  // extremes: a slider 300 wide has a rail of 250. The component goes on the outer element, which
  // has the full touch height, and not on the thin rail.
  SceneObject& rail = AddElement(object, "Rail", Placement::Inset(kKnob / 2, kGrooveMargin, kKnob / 2, kGrooveMargin));
  auto& slider = object.Add<engine::UiSlider>();
  slider.fill = Groove(rail, Tone::Sea);
  slider.handle = engine::UiRect::Of(Knob(rail, Tone::Accent, anchor::kLeft, 0));
  slider.SetValue(0);
  return slider;
}

engine::UiTextField& TextField(SceneObject& parent, std::string_view placeholder, float width) {
  SceneObject& object = Field(parent, std::string(placeholder), width);
  auto& field = object.Add<engine::UiTextField>();
  field.placeholder = FieldText(object, placeholder, width, engine::kWhite.WithAlpha(0.4f)).Object();
  field.label = FieldText(object, "", width);
  // Typed text has to appear as it was typed, so markup is turned off for this label; the
  // placeholder keeps the usual style.
  engine::TextStyle literal = field.label->Style();
  literal.richText = false;
  field.label->SetStyle(literal);
  return field;
}

engine::UiDropDown& DropDown(SceneObject& parent, std::string name, float width) {
  SceneObject& object = Field(parent, std::move(name), width);
  auto& dropDown = object.Add<engine::UiDropDown>();
  // Narrower than the field, to leave room for the arrow at the right.
  dropDown.caption = FieldText(object, "", width - kKnob);
  Pin(Icon(object, "menu-down", 56, CurrentTheme().Of(Tone::Accent).top), anchor::kRight, {-6, 0});

  // Pinning lays the list's lower edge on that of the field. Moving it down by its height and 4
  // more, 264 in all, puts its top just below the field.
  SceneObject& list = Box(object, "List", Rimmed(engine::kWhite, kFieldRadius),
                          Placement::Pinned(anchor::kBottom, {0, -kListHeight - 4}, {width, kListHeight}))
                          .Object();
  list.SetActive(false);
  // With a canvas of its own, the list can be drawn over elements that come after the field.
  list.Add<engine::Canvas>(order::kOpenList);
  const Vec2 entrySize{width - kGap, kTouchSize};
  dropDown.list = list;
  dropDown.entries = ScrollGrid(list, {width, kListHeight - kGap}, entrySize, 1, 0);
  // The size is captured by value, since entries may be built after this function has returned.
  dropDown.entryPrefab = {"Entry", [entrySize](SceneObject& entry) { BuildListEntry(entry, entrySize.x); }};
  return dropDown;
}

}  // namespace content::ui
