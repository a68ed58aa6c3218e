/*
 * Builds the faces of text and icon buttons, and the round button that is held. A face is only a
 * slab with icons and labels on it; the templates in the header add the component that makes it
 * act, so one look serves several kinds of button. Icons and the letters of a text button are
 * shares of the button's size, so they scale along with it.
 */
#include "content/ui/buttons.h"

namespace content::ui {
namespace {

constexpr float kButtonRadius = 20;
constexpr float kSidePadding = 24;
constexpr float kIconGap = 10;
constexpr float kRingWidth = 12;
// Shares of the button's height.
constexpr float kTextShare = 0.46f;
constexpr float kIconShare = 0.6f;

}  // namespace

SceneObject& TextButtonFace(SceneObject& parent, std::string_view text, const TextButtonOptions& options) {
  SceneObject& button =
      Row(parent, {.size = {options.width, options.height}, .gap = kIconGap, .padding = {kSidePadding, 0}});
  Slab(Named(button, std::string(text)), options.tone, kButtonRadius);

  // With a width of 200, a height of 60 and a coin, 200 - 48 - 36 - 10 leaves 106 for the text.
  // Without a width the sum is negative and becomes 0, which the label takes as no limit.
  float room = options.width - 2 * kSidePadding;
  const float iconSize = options.height * kIconShare;
  if (options.coin) Coin(button, iconSize);
  if (!options.icon.empty()) Icon(button, options.icon, iconSize);
  if (options.coin || !options.icon.empty()) room -= iconSize + kIconGap;
  Label(button, text, {.size = options.height * kTextShare, .width = std::max(room, 0.0f)});
  return button;
}

SceneObject& IconButtonFace(SceneObject& parent, std::string icon, const IconButtonOptions& options) {
  const bool captioned = !options.caption.empty();
  SceneObject& button = AddElement(parent, captioned ? options.caption : icon, Placement::Flowing(Vec2(options.size)));
  Slab(button, options.tone, options.round ? kPill : kButtonRadius);
  Pin(Icon(button, std::move(icon), options.size * kIconShare), anchor::kCentre, {0, captioned ? 6 : 1});
  if (captioned) PinCentre(Label(button, options.caption, {.size = kSmallText}), anchor::kBottom, {0, 2});
  return button;
}

widgets::HoldButton& RingButton(SceneObject& parent, std::string icon, IconButtonOptions options) {
  options.round = true;
  auto& button = IconButton<widgets::HoldButton>(parent, std::move(icon), options);
  const engine::Color gold = CurrentTheme().gold;
  // Negative insets make the ring larger than the button by the width of its border, so that it
  // lies around the face.
  engine::UiBox& ring =
      Box(button.Object(), "Ring",
          {.color = gold.WithAlpha(0), .radius = kPill, .borderWidth = kRingWidth, .borderColor = gold},
          Placement::Inset(-kRingWidth, -kRingWidth - kLip, -kRingWidth, -kRingWidth));
  ring.fill = {.amount = 0, .mode = engine::FillMode::Clockwise};
  // The ring was added last and would cover the icon; as the first child it is drawn beneath.
  ring.Object().SetSiblingIndex(0);
  button.progress = ring;
  return button;
}

}  // namespace content::ui
