#pragma once

#include "content/ui/buttons.h"
#include "engine/ui/ui_group.h"
#include "widgets/screen_ui.h"

namespace content::ui {

/// Dims the whole screen and keeps touches from it.
engine::UiGroup& Backdrop(SceneObject& parent);

/// An icon and a title, side by side.
SceneObject& TitleBar(SceneObject& parent, std::string_view title, std::string icon);
/// The look of the red button named "Close".
SceneObject& CloseButtonFace(SceneObject& parent);
/// That button, over the top right corner of a card.
widgets::MasterButton& CloseButton(SceneObject& card);

struct DialogOptions {
  std::string title;
  std::string icon;
  Tone tone = Tone::Sea;
  float width = 0;
  bool closable = true;
  bool dimsWorld = true;        ///< With a backdrop, which fades in on game time.
  SceneObject* room = nullptr;  ///< What the card is centred in, if not the whole safe area.
};

struct DialogParts {
  SceneObject& card;  ///< In the middle of the safe area, until it is pinned elsewhere.
  SceneObject& body;  ///< A column on paper, whose children are stretched to its width.
  engine::Ref<widgets::MasterButton> close;
};

/// The card alone, for something that is not a panel.
DialogParts DialogCard(SceneObject& parent, const DialogOptions& options);

/// The frame that every panel shares: backdrop, card, title bar and paper. It sets the panel's `bg` and
/// `popupAnimator`.
DialogParts Dialog(widgets::ScreenUI& panel, const DialogOptions& options);

}  // namespace content::ui
