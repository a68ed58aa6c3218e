#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/renderer.h"

/// What the components that colour a renderer's material slots have in common.
namespace art {

inline constexpr const char* kBaseColorName = "_BaseColor";

/// A renderer without materials still has one slot.
inline size_t SlotCount(const engine::Renderer& renderer) { return std::max<size_t>(renderer.Materials().size(), 1); }

/// Null when the slot has none.
inline const engine::Material* MaterialAt(const engine::Renderer& renderer, size_t slot) {
  return slot < renderer.Materials().size() ? renderer.Materials()[slot].get() : nullptr;
}

/// Reads the shared material, not the property block.
std::optional<engine::Color> TryGetCurrentMaterialColor(const engine::Renderer& renderer, size_t slot,
                                                        engine::PropertyId property);
/// `color` with the alpha that the slot's material has for the property, if it has one.
engine::Color WithMaterialAlpha(engine::Color color, const engine::Renderer& renderer, size_t slot,
                                engine::PropertyId property);

/// Sets one property in a slot's block, and keeps the others. A `scratch` that is used again saves the allocation.
void WriteSlot(engine::Renderer& renderer, size_t slot, engine::PropertyId property, const engine::Vec4& value,
               engine::PropertyBlock& scratch);
void WriteSlot(engine::Renderer& renderer, size_t slot, engine::PropertyId property, const engine::Color& color,
               engine::PropertyBlock& scratch);

/// The nearest index that a palette of that size has; 0 for an empty one.
inline int ClampToPalette(int index, size_t size) { return std::max(std::min(index, static_cast<int>(size) - 1), 0); }

/// Equal but for rounding.
bool IsSameColor(const engine::Color& a, const engine::Color& b);

}  // namespace art
