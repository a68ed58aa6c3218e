/*
 * Ties a model to a scene object, giving its bounds in the world and handing it to the frame.
 */
#include "engine/graphics/model_renderer.h"

#include "engine/graphics/frame_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ModelRenderer::SetModel(SharedModel model) {
  model_ = std::move(model);
  // Without a model the old materials go too, so none outlive their slots.
  SetMaterials(model_ ? model_->Materials() : std::vector<SharedMaterial>{});
}

Mat4 ModelRenderer::DrawMatrix() const { return Object().Matrix(); }

Bounds MeshRenderer::WorldBounds() const {
  return (GetModel() ? GetModel()->LocalBounds() : Bounds{}).Transformed(Object().Matrix());
}

void MeshRenderer::Submit(FrameBuilder& frame) {
  if (Live() && GetModel()) frame.AddModel(*this, {});
}

}  // namespace engine
