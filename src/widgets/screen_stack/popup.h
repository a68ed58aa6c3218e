#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_control.h"
#include "widgets/screen_stack/base_screen.h"

namespace widgets::ScreenStack {

/// A card that its animator opens and closes. The entry leaves it at scale 0, for an `AnimatedScale` to grow.
class Popup : public BaseScreen {
 public:
  engine::Ref<engine::Animator> animator;  ///< If empty, the one on the second child.
  // Seconds of real time. The lengths of the clips "PopupClose" and "PopupOpen" replace them.
  float closeTime = 2;
  float openTime = 2;

  /// Authoring: the usual settings of a popup.
  void Reset() { isPopup = true; }

 protected:
  void OnCreate() override;
  void OnAnimationIn() override;
  void OnAnimationOut() override;
};

/// A message with one or two answers.
class SimplePopup : public Popup {
 public:
  std::string content;   ///< If empty, the template's own text stays.
  std::string title;     ///< If empty, it is hidden.
  std::string negative;  ///< If empty, its button is hidden.
  std::string positive;  ///< If empty, "OK".
  std::function<void()> negativeAction;
  std::function<void()> positiveAction;
  engine::Ref<engine::Text> contentMessage;
  engine::Ref<engine::Text> titleMessage;
  engine::Ref<engine::UiButton> negativeButton;
  engine::Ref<engine::UiButton> positiveButton;

 protected:
  void OnShow() override;

 private:
  void Offer(engine::UiButton& button, std::string_view text, const std::function<void()>& action);
};

}  // namespace widgets::ScreenStack
