/*
 * Builds the frame of a dialog from the outside in: backdrop, card, title bar, paper and close
 * button. `Dialog` ties a card to a panel, while `DialogCard` can be used without one. The order
 * of the calls decides what lies on top, so the backdrop comes before the card and the close
 * button after the paper. Callers fill the returned body; `close` stays unset when the dialog is
 * not closable.
 */
#include "content/ui/dialog.h"

namespace content::ui {
namespace {

constexpr float kTitleHeight = 72;
constexpr float kFrameWidth = 14;
constexpr float kPaperMargin = 22;

SceneObject& Paper(SceneObject& card, Tone tone) {
  const Theme& theme = CurrentTheme();
  SceneObject& paper = Column(card, {.gap = 14, .padding = Vec2(kPaperMargin), .across = Align::Stretch});
  paper.Add<engine::UiBox>(
      engine::BoxStyle{.color = theme.paper, .radius = 16, .borderWidth = kRim, .borderColor = theme.Of(tone).lip});
  return Named(paper, "Body");
}

}  // namespace

engine::UiGroup& Backdrop(SceneObject& parent) {
  SceneObject& backdrop = Box(parent, "Backdrop", {.color = CurrentTheme().shade}).Object();
  engine::UiRect::Of(backdrop).blocksTouches = true;
  return backdrop.Add<engine::UiGroup>();
}

SceneObject& TitleBar(SceneObject& parent, std::string_view title, std::string icon) {
  SceneObject& bar = Named(Row(parent, {.size = {0, kTitleHeight}, .gap = 14, .padding = {8, 0}}), "Title bar");
  if (!icon.empty()) Icon(bar, std::move(icon), 56, CurrentTheme().gold);
  Named(Label(bar, title, {.size = kTitleText}), "Title");
  return bar;
}

SceneObject& CloseButtonFace(SceneObject& parent) {
  // The font's letter is much bolder than the icon of a cross.
  SceneObject& face = TextButtonFace(parent, "X", {.tone = Tone::Danger, .height = kTouchSize});
  // Made square only after the face is built. As an option, this width would lose the side padding
  // before it reached the label, and the letter could shrink.
  engine::UiRect::Of(face).size.x = kTouchSize;
  TextOf(face).SetFontSize(kLargeText);
  return Named(face, "Close");
}

widgets::MasterButton& CloseButton(SceneObject& card) {
  return PinCentre(CloseButtonFace(card), anchor::kTopRight, {-20, -16}).Add<widgets::MasterButton>();
}

DialogParts DialogCard(SceneObject& parent, const DialogOptions& options) {
  // With a height of 0 the card grows with its title and body.
  SceneObject& card =
      Card(parent, options.tone, engine::Flow::Column,
           {.size = {options.width, 0}, .gap = 8, .padding = Vec2(kFrameWidth), .across = Align::Stretch});
  TitleBar(card, options.title, options.icon);
  DialogParts parts{card, Paper(card, options.tone)};
  // Pinned, so it takes no room in the card's column.
  if (options.closable) parts.close = CloseButton(card);
  return parts;
}

DialogParts Dialog(widgets::ScreenUI& panel, const DialogOptions& options) {
  // Without a backdrop, the panel's `bg` is left as it was.
  if (options.dimsWorld) panel.bg = Backdrop(panel.Object());
  DialogParts parts = DialogCard(options.room ? *options.room : SafeArea(panel.Object()), options);
  // On the card alone, so that the backdrop is not animated with it.
  panel.popupAnimator = parts.card.Add<widgets::PopupAnimator>();
  return parts;
}

}  // namespace content::ui
