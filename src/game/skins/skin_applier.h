#pragma once

#include "catalog/item_so.h"
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"

namespace game {

/// Swaps a character's model, material and avatar, over two frames, without disturbing its animation.
class SkinApplier : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> skinHolder;
  engine::Ref<engine::Renderer> targetRenderer;  ///< Optional; gets the skin's material.
  engine::Ref<engine::Animator> animator;
  bool isPlayer = false;
  engine::LayerMask modelLayer{engine::Layer{0}, engine::Layer{1}};  ///< Empty leaves the model's layer as it is.

  /// Replaces an application that is still running; null only ends that one.
  void ApplySkin(const catalog::SkinData* skin);
  engine::SceneObject* CurrentSkin() const { return currentSkin.Get(); }

 protected:
  void OnStart() override;

 private:
  engine::Routine Apply(const catalog::SkinData* skin);
  void SwapModel(const engine::Prefab& prefab);
  std::shared_ptr<const engine::Avatar> AvatarFor(const catalog::SkinData& skin) const;

  engine::Ref<engine::SceneObject> currentSkin;
};

}  // namespace game
