/*
 * Assembles the block figure from one controller, which supplies the skeleton for the bones as
 * well as the animator's controller, so the two match. AddFigure puts the body on a child and the
 * animator above it, so deactivating the child leaves the animator running.
 */
#include "content/figure.h"

#include "engine/graphics/model_library.h"

namespace content {
namespace {

engine::SharedController FigureController() { return engine::LoadController("animation/figure.json"); }

}  // namespace

engine::JointedRenderer& AddFigureBody(engine::SceneObject& object, std::string_view model) {
  engine::AddBones(object, FigureController()->Skeleton());
  return object.Add<engine::JointedRenderer>(engine::LoadModel(model));
}

engine::Animator& AddFigureAnimator(engine::SceneObject& object) {
  return object.Add<engine::Animator>(FigureController());
}

Figure AddFigure(engine::SceneObject& object, std::string_view model) {
  engine::SceneObject& holder = object.AddChild("Model");
  AddFigureBody(holder, model);
  return {AddFigureAnimator(object), holder};
}

}  // namespace content
