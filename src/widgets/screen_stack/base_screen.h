#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/ui_group.h"

namespace widgets::ScreenStack {

class ScreenManager;

/// Sits on the root of a screen's template. A screen is made for one showing, and destroyed at the end of its exit.
class BaseScreen : public engine::Component {
 public:
  engine::Event<BaseScreen&> onShow;          ///< At the end of the entry.
  engine::Event<BaseScreen&> onHide;          ///< At the end of the exit.
  bool hideCurrent = false;                   ///< Hides the screen on top before it shows.
  bool showAfterBeforeScreensDone = true;     ///< Waits for the entries of the others.
  bool getControlOfRaycastChatching = false;  ///< Takes touches only while it is on top.
  bool isPopup = false;                       ///< Several of its name may show at once.
  std::any transitionData;                    ///< What was passed to `Show`.
  engine::Ref<engine::UiGroup> canvasGroup;

  bool IsShowing() const { return isShowing_; }
  bool IsTransitioning() const { return _isTransitioningIn || _isTransitioningOut; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // These ask its manager.

  /// Hides this screen.
  void HideScreen();
  void HideScreen(const std::string& screenName);
  template <class T>
  void HideScreen(const std::any& /*data*/ = {}) {
    HideScreenOfType(typeid(T));
  }
  void HideAll();

  void ShowSreen(std::string_view screenName) { ShowScreen(screenName, {}); }
  BaseScreen* ShowScreen(std::string_view screenName, std::any data);
  BaseScreen* ShowScreen(const std::type_info& type, std::any data);
  template <class T>
  T* ShowScreen(std::any data = {}) {
    return dynamic_cast<T*>(ShowScreen(typeid(T), std::move(data)));
  }
  void ShowDefault();
  /// Shows the manager's `SimplePopup`, which says what an empty text means.
  void ShowPopupMessage(std::string message, std::string title = {}, std::string positive = {},
                        std::string negative = {}, std::function<void()> positiveAction = {},
                        std::function<void()> negativeAction = {});

  bool IsShowingScreen(std::string_view screenName, BaseScreen** screen = nullptr) const;
  template <class T>
  bool IsShowingScreen(T** screen = nullptr) const {
    BaseScreen* found = FindShowing(typeid(T));
    if (screen) *screen = dynamic_cast<T*>(found);
    return found != nullptr;
  }

  // The manager's steps.

  void Initialize(ScreenManager& screenManager);
  void ActiveScreen();
  void DeActiveScreen();

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  /// An override calls this one when its animation is done; until then the screen is in transition.
  virtual void OnAnimationIn();
  /// The same for the exit.
  virtual void OnAnimationOut();

 private:
  void HideScreenOfType(const std::type_info& type);
  BaseScreen* FindShowing(const std::type_info& type) const;
  void OnScreensChanged();

  int _sortingOrder = 0;
  engine::Ref<ScreenManager> _screenManager;
  bool _isTransitioningIn = false;
  bool _isTransitioningOut = false;
  bool isShowing_ = false;
};

}  // namespace widgets::ScreenStack
