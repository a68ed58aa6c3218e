/*
 * Lays out four dialogs that answer events in the game: a new find, a request for a rating, a
 * death and a lost connection. Each builder adds the game's component to the root, passes it to
 * Dialog for the frame, fills the body with a picture, a text or both, and connects the buttons to
 * the component's methods. Explain and ButtonRow keep the texts and buttons alike across them.
 */
#include "content/catalogs.h"
#include "content/panels/panel_layouts.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "engine/ui/canvas.h"
#include "game/panels/dead_ui.h"
#include "game/panels/no_internet_ui.h"
#include "game/panels/success_ui.h"
#include "widgets/effects/endless_effects.h"

namespace content::panels {
namespace {

using namespace ui;

constexpr Vec2 kPicture{500, 190};

// Wraps at the picture's width, so the text lines up with the showcase above it.
void Explain(SceneObject& body, std::string_view text) { BodyText(body, text, {.width = kPicture.x, .wrap = true}); }

SceneObject& ButtonRow(SceneObject& body) { return Row(body, {.padding = {0, 4}}); }

}  // namespace

void BuildSuccess(SceneObject& root) {
  auto& panel = root.Add<game::SuccessUI>();
  panel.colorRarityData = &GameCatalogs().rarityColors;
  panel.ratingUIChecker = root.Add<game::RatingUIChecker>();
  panel.ratingUIChecker->configConstants = &services::ConfigConstants::Required();
  // There is no close button in the frame, so the one at the bottom is what calls Close.
  SceneObject& body =
      Dialog(panel, {.title = "New Brainrot!", .icon = "star", .tone = Tone::Accent, .closable = false}).body;

  SceneObject& picture = Showcase(body, {kPicture.x, 316}, Tone::Sea);
  // The inset of 44 leaves room for the name, which is pinned to the bottom of the same picture.
  SceneObject& stage = AddElement(picture, "Stage", Placement::Inset(0, 44, 0, 0));
  Glow(stage, 260, engine::kWhite.WithAlpha(0.7f));
  panel.iconImageBrainrot = Portrait(stage, 256);
  Pulse(panel.iconImageBrainrot->Object(), 1.06f, 0.8f);

  // The label starts empty, and the panel keeps a reference to it for the name. The gradient
  // animation is added to the label's own object.
  auto& name =
      Named(Pin(Label(picture, "", {.size = kTitleText, .width = kPicture.x - kGap}), anchor::kBottom, {0, 8}), "Name");
  panel.nameTextBrainrot = name;
  panel.textGradientBrainrot = name.Object().Add<widgets::TextGradientAnim>();
  panel.textGradientBrainrot->scale = 0.003f;
  panel.textGradientBrainrot->speed = 0.5f;

  auto& close = TextButton(ButtonRow(body), "Awesome!", {.tone = Tone::Go, .width = 300});
  Named(close, "Close").OnClick().Add(&panel, &game::SuccessUI::Close);
}

void BuildRating(SceneObject& root) {
  auto& panel = root.Add<game::RatingUI>();
  const DialogParts dialog = Dialog(panel, {.title = "Having fun?", .icon = "heart"});
  dialog.close->OnClick().Add(&panel, &game::RatingUI::Close);

  SceneObject& stars = Row(Showcase(dialog.body, kPicture, Tone::Reward), {.gap = 0});
  // The sizes rise to the middle and fall again. They add up to 452, which fits the picture's 500
  // only because the row has no gap.
  for (const float size : {76.0f, 92.0f, 116.0f, 92.0f, 76.0f}) Icon(stars, "star", size, CurrentTheme().gold);
  Pulse(stars, 1.05f);

  Explain(dialog.body, "A rating helps other players to find Tidehaul. Thank you!");
  TextButton(ButtonRow(dialog.body), "Rate us", {.tone = Tone::Go, .icon = "star"})
      .OnClick()
      .Add(&panel, &game::RatingUI::OnRateButtonClicked);
}

void BuildDeath(SceneObject& root) {
  auto& panel = root.Add<game::DeadUI>();
  // Not closable: the player leaves by choosing one of the two places to come back to.
  SceneObject& body = Dialog(panel, {.title = "Washed away!", .tone = Tone::Danger, .closable = false}).body;

  SceneObject& picture = Showcase(body, kPicture, Tone::Sea);
  // Shows the default skin's portrait, whichever skin the player wears. It is pinned 18 below the
  // centre, down towards the water.
  SceneObject& swimmer =
      PinCentre(Portrait(picture, 180, GameCatalogs().skins.GetDefault()->sprite), anchor::kCentre, {10, -18}).Object();
  Tilt(swimmer, 28);
  Sway(swimmer, {0, 12}, 0.9f);
  // Added after the swimmer, so that the wave is drawn in front and hides the lower part.
  Surf(picture, {.height = 72, .crest = 70, .color = CurrentTheme().Of(Tone::Sea).lip});

  Explain(body, "Where do you want to come back?");
  SceneObject& buttons = ButtonRow(body);
  Grow(TextButton(buttons, "Base", {.icon = "home"})).OnClick().Add(&panel, &game::DeadUI::RevivePlayer);
  // Both buttons grow to share the row. This one has its own method, since it revives at another
  // place than the base does.
  Grow(TextButton(buttons, "Checkpoint", {.tone = Tone::Reward, .icon = "movie"}))
      .OnClick()
      .Add(&panel, &game::DeadUI::RevivePlayerCP);
}

// Game time stands still while it is open, so nothing on it may wait for that.
void BuildNoConnection(SceneObject& root) {
  // A canvas of its own gives this dialog its own place in the drawing order, above the loading
  // screen, where a connection can be missing too.
  root.Add<engine::Canvas>(order::kAboveLoadingScreen);
  auto& panel = root.Add<game::NoInternetUI>();
  panel.IsModal = true;
  // Takes the place of the dialog's own dimming, which is switched off below. With both, the
  // background would be covered twice.
  Backdrop(root);
  SceneObject& body =
      Dialog(panel, {.title = "No connection", .tone = Tone::Danger, .closable = false, .dimsWorld = false}).body;

  Icon(Showcase(body, kPicture, Tone::Muted), "wifi-off", 140).Object().Add<widgets::WarningIconTween>();
  Explain(body, "Tidehaul needs the internet. Connect, and then try again.");
  TextButton<engine::UiButton>(ButtonRow(body), "Retry", {.tone = Tone::Go, .icon = "autorenew"})
      .onClick.Add(&panel, &game::NoInternetUI::OnRetryClicked);
}

}  // namespace content::panels
