#pragma once

#include "content/ui/surfaces.h"
#include "engine/ui/ui_control.h"
#include "widgets/buttons/hold_button.h"
#include "widgets/buttons/master_button.h"

namespace content::ui {

struct TextButtonOptions {
  Tone tone = Tone::Accent;
  std::string icon;   ///< Before the text.
  bool coin = false;  ///< Before the text, which is a price.
  float width = 0;    ///< When given, a long text shrinks to fit.
  float height = kTouchSize + 4;
};

struct IconButtonOptions {
  Tone tone = Tone::Sea;
  float size = 80;
  bool round = false;
  std::string caption;  ///< Across its lower edge.
};

/// The looks of the two buttons, with no behaviour.
SceneObject& TextButtonFace(SceneObject& parent, std::string_view text, const TextButtonOptions& options);
SceneObject& IconButtonFace(SceneObject& parent, std::string icon, const IconButtonOptions& options);

/// Named after its text. `Button` may also be `engine::UiButton`, which acts at once and at any time scale.
template <class Button = widgets::MasterButton>
Button& TextButton(SceneObject& parent, std::string_view text, const TextButtonOptions& options = {}) {
  return TextButtonFace(parent, text, options).Add<Button>();
}

/// Named after its caption, or else its icon.
template <class Button = widgets::MasterButton>
Button& IconButton(SceneObject& parent, std::string icon, const IconButtonOptions& options = {}) {
  return IconButtonFace(parent, std::move(icon), options).Add<Button>();
}

/// A round icon button with a ring that fills while it is held.
widgets::HoldButton& RingButton(SceneObject& parent, std::string icon, IconButtonOptions options = {});

}  // namespace content::ui
