#pragma once

#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// What the rigid and the jointed renderer share: a model, with a material for each of its slots.
class ModelRenderer : public Renderer {
 public:
  bool castsShadow = true;           ///< Switch it off for floors and water: it saves their drawing a second time.
  float shadowDistance = kInfinity;  ///< From the camera. Far off, a small thing's shadow is not worth a draw call.
  bool shadesOnlyItsFloor = false;   ///< Then it needs no shadow while it stands higher than the camera.
  /// Where `drawDistance` is measured from, in the world, if not from the model: a piece of a larger whole that comes
  /// into reach with the whole.
  std::optional<Bounds> reach{};

  explicit ModelRenderer(SharedModel model = nullptr) { SetModel(std::move(model)); }

  const SharedModel& GetModel() const { return model_; }
  /// Takes the model's materials too.
  void SetModel(SharedModel model);
  /// Where the model is drawn. An override can add a motion that is only for the eye, and so is free when unseen.
  virtual Mat4 DrawMatrix() const;

 private:
  SharedModel model_;
};

/// Draws a model that moves with its object. All that show the same model cost one draw call for each slot.
class MeshRenderer : public ModelRenderer {
 public:
  using ModelRenderer::ModelRenderer;

  Bounds WorldBounds() const override;
  void Submit(FrameBuilder& frame) override;
};

}  // namespace engine
