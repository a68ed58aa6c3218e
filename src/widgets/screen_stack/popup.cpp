/*
 * Runs the timing of a popup's opening and closing, and fills in the texts and buttons of a simple
 * one. `OnCreate` reads the clip lengths; the two animation methods then play a state and wait
 * that long before they hand over to `BaseScreen`.
 */
#include "widgets/screen_stack/popup.h"

#include "engine/core/tween.h"

namespace widgets::ScreenStack {

void Popup::OnCreate() {
  const auto children = Object().Children();
  if (!animator && children.size() > 1) animator = children[1]->Get<engine::Animator>();
  // Without an animator or its controller the preset 2 s stay, and both transitions still wait for
  // them.
  if (!animator || !animator->Controller()) return;
  if (const engine::Clip* clip = animator->Controller()->FindClip("PopupClose")) closeTime = clip->seconds;
  if (const engine::Clip* clip = animator->Controller()->FindClip("PopupOpen")) openTime = clip->seconds;
}

void Popup::OnAnimationIn() {
  if (animator) {
    animator->Object().SetLocalScale(engine::kZero);
    animator->Play("Open");
  }
  engine::StartTween(*this).Wait(openTime).OnRealTime().OnComplete([this] { BaseScreen::OnAnimationIn(); });
}

void Popup::OnAnimationOut() {
  if (animator) animator->Play("Close");
  engine::StartTween(*this).Wait(closeTime).OnRealTime().OnComplete([this] { BaseScreen::OnAnimationOut(); });
}

void SimplePopup::OnShow() {
  if (!content.empty()) contentMessage->SetText(content);
  titleMessage->SetText(title);
  titleMessage->Object().SetActive(!title.empty());
  Offer(*positiveButton, positive.empty() ? "OK" : positive, positiveAction);
  negativeButton->Object().SetActive(!negative.empty());
  if (!negative.empty()) Offer(*negativeButton, negative, negativeAction);
}

void SimplePopup::Offer(engine::UiButton& button, std::string_view text, const std::function<void()>& action) {
  if (auto* label = button.Object().GetInChildren<engine::Text>()) label->SetText(text);
  // The handler keeps a reference to `action`, not a copy. `OnShow` passes members, so an action
  // assigned after the showing still counts.
  button.onClick.Add(this, [this, &action] {
    if (action) action();
    HideScreen();
  });
}

}  // namespace widgets::ScreenStack
