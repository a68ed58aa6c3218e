#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/jointed_renderer.h"

namespace content {

/// The ground speed that the run cycle fits at playback speed 1.
inline constexpr float kRunCycleSpeed = 5.3f;
/// Where the hands are while "Carry" plays, in the figure's space.
inline constexpr engine::Vec3 kCarryPoint{0, 1.95f, 0.05f};

/// Gives an object the block figure's bones and a model of assets/models/ that follows them: a skin, for example.
engine::JointedRenderer& AddFigureBody(engine::SceneObject& object, std::string_view model = "figure");

/// Gives an object the animator for whichever body is below it. After a change of body, rebind it.
engine::Animator& AddFigureAnimator(engine::SceneObject& object);

/// What `AddFigure` made.
struct Figure {
  engine::Animator& animator;  ///< On the object itself.
  engine::SceneObject& model;  ///< Its child "Model", with the body. Deactivate it to hide the figure.
};

/// Both at once, for a figure that keeps its body.
Figure AddFigure(engine::SceneObject& object, std::string_view model = "figure");

}  // namespace content
