#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of the components that draw models, particles and lines. `SetEnabled(false)` hides one.
class Renderer : public Component, public Drawable {
 public:
  float drawDistance = kInfinity;  ///< It is skipped when its nearest point is farther from the camera.

  virtual Bounds WorldBounds() const = 0;

  /// One for each slot. A slot whose material is missing is drawn with the model's own.
  const std::vector<SharedMaterial>& Materials() const { return materials_; }
  void SetMaterials(std::vector<SharedMaterial> materials) { materials_ = std::move(materials); }
  void SetMaterial(SharedMaterial material, size_t slot = 0);

  /// Empty until one is set.
  const PropertyBlock& GetPropertyBlock(size_t slot) const;
  void SetPropertyBlock(size_t slot, const PropertyBlock& block);

 private:
  std::vector<SharedMaterial> materials_;
  std::vector<PropertyBlock> propertyBlocks_;
};

}  // namespace engine
