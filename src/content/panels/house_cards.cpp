/*
 * Builds the placeholder advertisement cards and the consent form, and hands them out as named
 * builders that each run on the root of a prefab. A builder puts a canvas and a `HouseCard`
 * component on the root, lays the visible parts beneath it, and stores in the card the parts that
 * change later. The provider side then drives the card through its setters. The player's input
 * comes back as two events on the same card: `tapped` for a touch or a yes, `dismissed` for a
 * close or a no.
 */
#include "content/panels/house_cards.h"

#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "content/ui/title_art.h"
#include "engine/ui/canvas.h"

// The game is suspended under a full-screen card, so every button here is a plain one.
namespace content {
namespace {

using namespace ui;
using engine::UiButton;
using providers::HouseCard;

constexpr std::string_view kPlaceholderMark = "Placeholder ad";

/// Takes a tap without dipping, as a card that covers the screen must.
class TapArea : public engine::Component, public engine::PointerListener {
 public:
  // Keeps a plain reference, so the card must live as long as this component. Both builders meet
  // that by putting the card on the root and the tap area on that root's own tree.
  explicit TapArea(HouseCard& card) : card_(card) {}
  void OnPointerClick(const engine::PointerEvent& /*event*/) override { card_.tapped.Raise(); }

 private:
  HouseCard& card_;
};

class FullScreenCard : public HouseCard {
 public:
  // Set by `BuildFullScreen`. The setters below dereference them at once, so neither may be called
  // before the builder has run.
  engine::Ref<engine::Text> caption, countdown;

  void SetCaption(std::string_view text) override { caption->SetText(text); }
  void SetSecondsLeft(int seconds) override { countdown->SetText(std::to_string(seconds)); }
};

/// A banner or a rectangle.
class PlacedCard : public HouseCard {
 public:
  // The outer box, which the provider moves and colours. The face lies inside it, so it follows
  // every move.
  engine::Ref<engine::UiBox> plate;

  void SetPlace(Vec2 place) override { Pin(*plate, place); }
  void SetBackground(engine::Color color) override { plate->style.color = color; }
};

void BuildFullScreen(SceneObject& root) {
  root.Add<engine::Canvas>(order::kAdvertisement).opaque = true;
  auto& card = root.Add<FullScreenCard>();
  Seascape(root).Add<TapArea>(card);
  PinCentre(Logo(root, 120), anchor::kCentre, {0, 175});

  SceneObject& area = SafeArea(root);
  Pin(Chip(area, "movie", kPlaceholderMark), anchor::kTopLeft, {kScreenMargin, -kScreenMargin});
  card.caption = Named(Pin(Label(area, "", {.size = kLargeText}), anchor::kBottom, {0, 56}), "Caption");

  SceneObject& corner = Pin(Row(area), anchor::kTopRight, Vec2(-kScreenMargin));
  card.countdown = TextOf(Named(Chip(corner, "timer", ""), "Countdown"));
  // Closing raises `dismissed` only. The surface of the card raises `tapped`, so a listener can
  // tell the two apart.
  CloseButtonFace(corner).Add<UiButton>().onClick.Add(&card, [&card] { card.dismissed.Raise(); });
}

/// Returns the face of the card.
SceneObject& AddPlacedCard(SceneObject& root, Vec2 size) {
  root.Add<engine::Canvas>(order::kSmallAdvertisement);
  auto& card = root.Add<PlacedCard>();
  // The plate starts clear, so it shows nothing of its own until `SetBackground` gives it a
  // colour.
  card.plate = Box(SafeArea(root), "Plate", {.color = engine::kClear}, Placement::Flowing(size));
  card.plate->Object().Add<TapArea>(card);

  const Theme& theme = CurrentTheme();
  const engine::BoxStyle face{.color = theme.Of(Tone::Sea).lip, .bottomColor = theme.ink};
  return Box(card.plate->Object(), "Face", face, Placement::Filling(2)).Object();
}

// The size is shared with the panels through `kBannerSize`: a logo or text that needs more than
// 340 by 68 does not fit the room they leave.
void BuildBanner(SceneObject& root) {
  SceneObject& row = Row(AddPlacedCard(root, kBannerSize), {.gap = 16});
  Logo(row, 32);
  Label(row, kPlaceholderMark, {.size = 18});
}

void BuildRectangle(SceneObject& root) {
  SceneObject& face = AddPlacedCard(root, kRectangleSize);
  Surf(face, {.height = 84, .crest = 64, .color = CurrentTheme().Of(Tone::Sea).bottom});
  PinCentre(Logo(face, 52), anchor::kCentre, {0, 40});
  Pin(Label(face, kPlaceholderMark, {.size = kSmallText}), anchor::kBottom, {0, 18});
}

void BuildConsentForm(SceneObject& root) {
  root.Add<engine::Canvas>(order::kAdvertisement);
  // A bare `HouseCard` is enough, because the form has no caption, countdown or movable plate to
  // update and uses nothing but the two events.
  auto& form = root.Add<HouseCard>();
  Backdrop(root);
  SceneObject& body = DialogCard(SafeArea(root), {.title = "Your privacy", .icon = "shield", .closable = false}).body;
  BodyText(body, "May the ads in this game be chosen to suit you? You can play either way.",
           {.width = 540, .wrap = true});
  BodyText(body, "Placeholder form: nothing leaves this device.",
           {.size = 20, .color = engine::kWhite.WithAlpha(0.6f)});

  SceneObject& buttons = Row(body, {.padding = {0, 4}});
  // Yes and no travel on the same events as an advertisement: "No" raises `dismissed` and "Yes"
  // raises `tapped`. Swapping them would record the opposite answer.
  TextButton<UiButton>(buttons, "No", {.tone = Tone::Sea, .width = 240}).onClick.Add(&form, [&form] {
    form.dismissed.Raise();
  });
  TextButton<UiButton>(buttons, "Yes", {.tone = Tone::Go, .width = 240}).onClick.Add(&form, [&form] {
    form.tapped.Raise();
  });
}

}  // namespace

providers::HouseCardPrefabs HouseCards() {
  return {.fullScreen = {"Full-screen card", BuildFullScreen},
          .banner = {"Banner card", BuildBanner},
          .rectangle = {"Rectangle card", BuildRectangle},
          .consentForm = {"Consent form", BuildConsentForm}};
}

}  // namespace content
