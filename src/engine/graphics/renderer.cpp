/*
 * Keeps materials and property blocks by slot, growing each list on demand.
 */
#include "engine/graphics/renderer.h"

namespace engine {

void Renderer::SetMaterial(SharedMaterial material, size_t slot) {
  // Slots passed over stay null.
  if (slot >= materials_.size()) materials_.resize(slot + 1);
  materials_[slot] = std::move(material);
}

const PropertyBlock& Renderer::GetPropertyBlock(size_t slot) const {
  // Static, so that the returned reference outlives the call.
  static const PropertyBlock kEmpty;
  return slot < propertyBlocks_.size() ? propertyBlocks_[slot] : kEmpty;
}

void Renderer::SetPropertyBlock(size_t slot, const PropertyBlock& block) {
  if (slot >= propertyBlocks_.size()) propertyBlocks_.resize(slot + 1);
  propertyBlocks_[slot] = block;
}

}  // namespace engine
