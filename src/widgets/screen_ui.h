#pragma once

#include <string_view>

#include "engine/core/tween.h"
#include "engine/ui/ui_group.h"
#include "widgets/effects/popup_animator.h"

namespace widgets {

class MasterUI;

/// Base of every panel; it sits on the root of the panel's prefab. A panel is made once and keeps its fields between
/// showings, so it refreshes its content in `OnShow`.
class ScreenUI : public engine::Component {
 public:
  engine::Ref<MasterUI> Controller;
  /// A modal panel opens over whatever is showing and closes itself; any other replaces the panel before it.
  bool IsModal = false;
  int priority = 0;  ///< Within its kind, a higher one lies on top.
  bool isMrec = false;
  engine::Ref<PopupAnimator> popupAnimator;  ///< Optional.
  engine::Ref<engine::UiGroup> bg;           ///< Optional; fades in on game time.
  bool stopShowInter = false;

  /// Once, when the router has made all the panels; they are still inactive.
  virtual void Init() {}
  /// After the activation, and again whenever the open panel is asked for.
  virtual void OnShow();
  /// After the deactivation.
  virtual void OnHide() {}
  /// Closes a modal panel. Any other is closed by showing the next.
  virtual void HideScreen();
  virtual void ShowScreenByName(std::string_view screenName);

 protected:
  /// The P key closes a modal panel, without its own closing steps.
  void OnFrame() override;

 private:
  engine::Ref<engine::Tween> fade_;
};

}  // namespace widgets
