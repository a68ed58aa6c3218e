/*
 * Both effects start through Begin, called from OnStart the first time and from OnEnable
 * afterwards; disabling ends their routines and tweens.
 */
#include "widgets/effects/endless_effects.h"

#include "widgets/effects/scaling.h"

namespace widgets {
namespace {

// Must be even for the icon to end upright: with the defaults the angle goes 0, 15, 0, 15, 0 in
// 0.4 s.
constexpr int kSwings = 4;

}  // namespace

void EndlessEffect::OnStart() {
  begun_ = true;
  Begin();
}

void EndlessEffect::OnEnable() {
  // Nothing begins here before OnStart has run, so the first enabling does not start the effect
  // twice.
  if (begun_) Begin();
}

void EndlessEffect::OnDisable() {
  StopRoutines();
  engine::KillTweens(*this);
}

void ZoomButton::Begin() {
  const auto setScale = ScaleSetter(btnTransform);
  setScale(minSize);
  tween = engine::StartTween(*this).To(minSize, maxSize, duration, setScale, ease);
  tween->Loops(engine::kForever, engine::LoopMode::BackAndForth);
}

void WarningIconTween::Begin() { StartRoutine(ShakeForever()); }

engine::Routine WarningIconTween::ShakeForever() {
  while (true) {
    Shake();
    co_await engine::RealSeconds{repeatDelay};
  }
}

void WarningIconTween::Shake() {
  engine::KillTweens(*this);
  Tilt(0);
  engine::StartTween(*this)
      .To(0.0f, rotateAngle, shakeDuration, std::bind_front(&WarningIconTween::Tilt, this), engine::Ease::InOutSine)
      .Loops(kSwings, engine::LoopMode::BackAndForth)
      .OnRealTime()
      .OnComplete([this] { Tilt(0); });
}

void WarningIconTween::Tilt(float degrees) {
  Object().SetLocalRotation(engine::RotationAbout(engine::kForward, degrees));
}

}  // namespace widgets
