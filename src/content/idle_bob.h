#pragma once

#include "engine/graphics/model_renderer.h"

namespace content {

/// Draws a model that hops, squashes and sways on the spot. Its object stays still.
class IdleBob : public engine::MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  engine::Mat4 DrawMatrix() const override;

 protected:
  void OnEnable() override;

 private:
  float phase_ = 0;  ///< Keeps neighbours out of step.
};

}  // namespace content
