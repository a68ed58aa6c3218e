#include "content/figure.h"

namespace content {

Figure AddFigure(engine::SceneObject& object) {
  const engine::SharedController controller = engine::LoadController("animation/figure.json");
  engine::SceneObject& model = object.AddChild("Model");
  engine::AddBones(model, controller->Skeleton());
  return {object.Add<engine::Animator>(controller), model};
}

}  // namespace content
