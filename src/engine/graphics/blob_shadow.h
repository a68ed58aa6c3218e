#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/model_renderer.h"

namespace engine {

/// Paints a soft round shadow on the collider below a model, if the model is small and near enough to need one.
void PaintBlobShadow(DrawList& list, const ModelRenderer& renderer, Vec3 eye);

}  // namespace engine
