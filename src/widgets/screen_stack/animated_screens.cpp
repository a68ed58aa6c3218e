/*
 * Three ways for a screen to enter and leave: by animator state, by scaling, and by popping up and
 * fading. Each override starts its animation and calls the base version at the end of it, which
 * clears the transition flag and raises the event. At the exit that call also destroys the object,
 * so it has to come last.
 */
#include "widgets/screen_stack/animated_screens.h"

#include "engine/core/random.h"
#include "engine/core/tween.h"

namespace widgets::ScreenStack {
namespace {

using engine::Ease;
using engine::SceneObject;

constexpr float kEntrySeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kShortestPop = 0.2f;
constexpr float kLongestPop = 0.7f;
constexpr float kLongestPopDelay = 0.6f;

// Keeps a plain reference, so the tween must not outlive the object; the callers make the object
// or a component on it the owner.
auto ScaleOf(SceneObject& object) {
  return [&object](engine::Vec3 scale) { object.SetLocalScale(scale); };
}

engine::Tween& Grow(SceneObject& object, float seconds, float delay = 0) {
  // Shrinks at once and not with the tween, or the object would show at its old size during the
  // delay.
  object.SetLocalScale(engine::kZero);
  return engine::StartTween(object).Wait(delay).To(engine::kZero, engine::kOne, seconds, ScaleOf(object),
                                                   Ease::OutBack);
}

void PopUpDescendants(const SceneObject& parent) {
  for (SceneObject* child : parent.Children()) {
    if (!child->Active()) continue;
    const float seconds = engine::Random().Float(kShortestPop, kLongestPop);
    Grow(*child, seconds, engine::Random().Float(0, kLongestPopDelay));
    PopUpDescendants(*child);
  }
}

}  // namespace

void AnimatorScreen::OnAnimationIn() {
  couroutineOut.Cancel();
  coroutineIn = StartRoutine(PlayToTheEnd(animationIn, [this] { BaseScreen::OnAnimationIn(); }));
}

void AnimatorScreen::OnAnimationOut() {
  // An entry still playing would otherwise end later and raise onShow during the exit.
  coroutineIn.Cancel();
  couroutineOut = StartRoutine(PlayToTheEnd(animationOut, [this] { BaseScreen::OnAnimationOut(); }));
}

engine::Routine AnimatorScreen::PlayToTheEnd(std::string state, std::function<void()> then) {
  animator->Play(state);
  co_await engine::NextFrame{};
  co_await engine::Seconds{animator->CurrentStateSeconds()};
  then();
}

void SimpleTweenScreen::OnAnimationIn() {
  Grow(Object(), kEntrySeconds).OnComplete([this] { BaseScreen::OnAnimationIn(); });
}

void SimpleTweenScreen::OnAnimationOut() {
  engine::StartTween(*this)
      .To(Object().LocalScale(), engine::kZero, kShrinkSeconds, ScaleOf(Object()), Ease::OutCubic)
      .OnComplete([this] { BaseScreen::OnAnimationOut(); });
}

void TweenedScreen::OnAnimationIn() {
  canvasGroup->alpha = 1;
  PopUpDescendants(Object());
  // Does not wait for the elements: the slowest may take 0.6 + 0.7 = 1.3 s, but the entry counts
  // as done after 0.5 s.
  engine::StartTween(*this).Wait(kEntrySeconds).OnComplete([this] { BaseScreen::OnAnimationIn(); });
}

void TweenedScreen::OnAnimationOut() {
  const auto setAlpha = [this](float alpha) { canvasGroup->alpha = alpha; };
  engine::StartTween(*this).To(1.0f, 0.0f, kFadeSeconds, setAlpha, Ease::OutCubic).OnComplete([this] {
    BaseScreen::OnAnimationOut();
  });
}

}  // namespace widgets::ScreenStack
