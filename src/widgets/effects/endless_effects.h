#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace widgets {

/// An animation that begins before its first frame, stops with its panel and begins anew when the panel is back.
class EndlessEffect : public engine::Component {
 protected:
  /// The component must own the tweens that this starts.
  virtual void Begin() = 0;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool begun_ = false;
};

/// Swells and shrinks, on game time.
class ZoomButton : public EndlessEffect {
 public:
  float maxSize = 1.1f;
  float minSize = 1;
  float duration = 1.2f;  ///< Seconds one way.
  engine::Ease ease = engine::Ease::InOutQuad;
  engine::Ref<engine::SceneObject> btnTransform;  ///< What it scales.

 protected:
  void Begin() override;

 private:
  engine::Ref<engine::Tween> tween;
};

/// Shakes its icon every few seconds of real time.
class WarningIconTween : public EndlessEffect {
 public:
  float rotateAngle = 15;
  float shakeDuration = 0.1f;  ///< Seconds for one of the four swings.
  float repeatDelay = 3;

 protected:
  void Begin() override;

 private:
  engine::Routine ShakeForever();
  void Shake();
  void Tilt(float degrees);
};

}  // namespace widgets
