#pragma once

#include <string>
#include <vector>

#include "engine/graphics/model_renderer.h"

namespace engine {

/// Draws a model as one mesh whose blocks follow the scene objects that their bones name.
/// A block whose bone is not found stays with the renderer's own object.
class JointedRenderer : public ModelRenderer {
 public:
  using ModelRenderer::ModelRenderer;

  /// Takes the objects below `root` as the bones, and the way they stand now as the pose that the model was made in,
  /// with `root` at the model's origin. Without a call, the renderer binds to its own object when it is created.
  void BindBones(SceneObject& root);

  Bounds WorldBounds() const override;
  void Submit(FrameBuilder& frame) override;

 protected:
  void OnCreate() override;

 private:
  struct Joint {
    Ref<SceneObject> object;
    Mat4 modelToJoint{1};
  };

  /// From the model at rest to the world, for blocks on that bone.
  Mat4 BoneMatrix(const std::string& bone) const;

  std::vector<Joint> joints_;
};

}  // namespace engine
