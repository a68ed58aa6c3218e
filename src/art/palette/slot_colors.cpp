/*
 * Reads colours from a renderer's shared materials and writes them to its per-slot property
 * blocks. The materials are only read here, so a colour written to one slot leaves other users of
 * the material alone.
 */
#include "art/palette/slot_colors.h"

#include "engine/graphics/packed_color.h"

namespace art {

using engine::Color;
using engine::PropertyId;
using engine::Renderer;

std::optional<Color> TryGetCurrentMaterialColor(const Renderer& renderer, size_t slot, PropertyId property) {
  const engine::Material* material = MaterialAt(renderer, slot);
  return material ? material->FindColor(property) : std::nullopt;
}

Color WithMaterialAlpha(Color color, const Renderer& renderer, size_t slot, PropertyId property) {
  // Without a material, or without that property on it, the fallback is the colour itself, so its
  // own alpha stays.
  return color.WithAlpha(TryGetCurrentMaterialColor(renderer, slot, property).value_or(color).a);
}

void WriteSlot(Renderer& renderer, size_t slot, PropertyId property, const engine::Vec4& value,
               engine::PropertyBlock& scratch) {
  // Most frames write what the block already holds, and a copy costs more than the look.
  if (renderer.GetPropertyBlock(slot).FindVector(property) == value) return;
  // The whole block is copied over whatever the scratch held, so one scratch can serve many slots
  // and the slot's other properties go back unchanged.
  scratch = renderer.GetPropertyBlock(slot);
  scratch.SetVector(property, value);
  renderer.SetPropertyBlock(slot, scratch);
}

void WriteSlot(Renderer& renderer, size_t slot, PropertyId property, const Color& color,
               engine::PropertyBlock& scratch) {
  WriteSlot(renderer, slot, property, engine::ToVector(color), scratch);
}

bool IsSameColor(const Color& a, const Color& b) {
  // Compared with a squared length, so the tolerance is a distance of 1e-5.
  constexpr float kSquaredTolerance = 1e-10f;
  const engine::Vec4 difference = engine::ToVector(a - b);
  return glm::dot(difference, difference) < kSquaredTolerance;
}

}  // namespace art
