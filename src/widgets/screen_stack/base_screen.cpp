/*
 * Carries one screen from entry to exit, while finding and choosing screens is left to the
 * manager. Initialize must come first, since the requests go through the manager it stores.
 * ActiveScreen and DeActiveScreen start the animations, and the base versions of the animation
 * methods finish them: they clear the transition flag and raise the event. The exit ends by
 * destroying the object.
 */
#include "widgets/screen_stack/base_screen.h"

#include "engine/core/log.h"
#include "widgets/screen_stack/popup.h"
#include "widgets/screen_stack/screen_manager.h"

namespace widgets::ScreenStack {

void BaseScreen::SetSortingOrder(int order) {
  _sortingOrder = order;
  // Before Initialize there is no manager to sort, and the value is only kept.
  if (_screenManager) _screenManager->SortScreens();
}

void BaseScreen::HideScreen() { _screenManager->Hide(this); }
void BaseScreen::HideScreen(const std::string& screenName) { _screenManager->Hide(screenName); }
void BaseScreen::HideScreenOfType(const std::type_info& type) { _screenManager->Hide(type); }
void BaseScreen::HideAll() { _screenManager->HideAll(); }
void BaseScreen::ShowDefault() { _screenManager->ShowDefault(); }

BaseScreen* BaseScreen::ShowScreen(std::string_view screenName, std::any data) {
  return _screenManager->Show(screenName, std::move(data));
}

BaseScreen* BaseScreen::ShowScreen(const std::type_info& type, std::any data) {
  return _screenManager->Show(type, std::move(data));
}

void BaseScreen::ShowPopupMessage(std::string message, std::string title, std::string positive, std::string negative,
                                  std::function<void()> positiveAction, std::function<void()> negativeAction) {
  const engine::Ref<SimplePopup> popup = ShowScreen<SimplePopup>();
  popup->content = std::move(message);
  popup->title = std::move(title);
  popup->positive = std::move(positive);
  popup->negative = std::move(negative);
  popup->positiveAction = std::move(positiveAction);
  popup->negativeAction = std::move(negativeAction);
}

bool BaseScreen::IsShowingScreen(std::string_view screenName, BaseScreen** screen) const {
  return _screenManager->IsShowingScreen(screenName, screen);
}

BaseScreen* BaseScreen::FindShowing(const std::type_info& type) const {
  BaseScreen* found = nullptr;
  _screenManager->IsShowingScreen(type, &found);
  return found;
}

void BaseScreen::Initialize(ScreenManager& screenManager) {
  _screenManager = screenManager;
  canvasGroup = engine::UiGroup::Of(Object());
  ScreenManager::onScreenShow().Add(this, &BaseScreen::OnScreensChanged);
  ScreenManager::onScreenHide().Add(this, &BaseScreen::OnScreensChanged);
}

void BaseScreen::OnScreensChanged() {
  if (getControlOfRaycastChatching) canvasGroup->takesTouches = _screenManager->Current() == this;
}

void BaseScreen::ActiveScreen() {
  isShowing_ = true;
  // Set before OnAnimationIn, whose base version ends the transition at once; the other way round,
  // the flag would stay set.
  _isTransitioningIn = true;
  Object().SetActive(true);
  // The largest index asks for the last place among the siblings, which is painted on top.
  Object().SetSiblingIndex(std::numeric_limits<size_t>::max());
  OnAnimationIn();
  OnShow();
}

void BaseScreen::DeActiveScreen() {
  _isTransitioningOut = true;
  // A leaving screen no longer counts as showing, though its exit may still be playing.
  isShowing_ = false;
  OnAnimationOut();
  engine::log::Info("RedFlag deactive screen: {}", Object().name);
}

void BaseScreen::OnAnimationIn() {
  _isTransitioningIn = false;
  onShow.Raise(*this);
}

void BaseScreen::OnAnimationOut() {
  engine::log::Info("Base screen on animation out");
  _isTransitioningOut = false;
  Object().SetSiblingIndex(0);
  // Listeners and OnHide run before the object is destroyed, so they can still read the screen.
  onHide.Raise(*this);
  OnHide();
  Object().Destroy();
}

}  // namespace widgets::ScreenStack
