#pragma once

#include "engine/animation/animator.h"

namespace content {

/// The ground speed that the run cycle fits at playback speed 1.
inline constexpr float kRunCycleSpeed = 5.3f;
/// Where the hands are while "Carry" plays, in the figure's space.
inline constexpr engine::Vec3 kCarryPoint{0, 1.95f, 0.05f};

/// What `AddFigure` made.
struct Figure {
  engine::Animator& animator;  ///< On the object itself.
  engine::SceneObject& model;  ///< Its child "Model", which holds the bones. Deactivate it to hide the figure.
};

/// Gives an object the block figure's bones and an animator. Put what is to be drawn below the `model`.
Figure AddFigure(engine::SceneObject& object);

}  // namespace content
