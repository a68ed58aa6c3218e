#pragma once

#include "engine/animation/animator.h"
#include "widgets/screen_stack/base_screen.h"

namespace widgets::ScreenStack {

/// Enters and leaves by playing a state of its animator to the end.
class AnimatorScreen : public BaseScreen {
 public:
  engine::Ref<engine::Animator> animator;
  std::string animationIn = "In";
  std::string animationOut = "Out";

 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;

 private:
  engine::Routine PlayToTheEnd(std::string state, std::function<void()> then);

  engine::TaskHandle coroutineIn;
  engine::TaskHandle couroutineOut;
};

/// Grows from nothing, and shrinks away.
class SimpleTweenScreen : public BaseScreen {
 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;
};

/// Its elements pop up one by one, and it fades out as a whole.
class TweenedScreen : public BaseScreen {
 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;
};

/// Scales its object by the "Scale" curve of what its animator plays: clips themselves move only bones.
class AnimatedScale : public engine::Component {
 protected:
  void OnCreate() override { animator_ = Object().Get<engine::Animator>(); }
  void OnAfterFrame() override { Object().SetLocalScale(engine::Vec3(animator_->GetFloat("Scale"))); }

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace widgets::ScreenStack
