/*
 * Looks up shader properties by id, in a renderer's overrides or in the material itself.
 */
#include "engine/graphics/material.h"

#include "engine/graphics/packed_color.h"

namespace engine {

// Overwrites an existing entry, so each id is stored once and the linear search in FindVector
// returns the latest value.
void PropertyBlock::SetVector(PropertyId property, const Vec4& value) {
  for (auto& [id, stored] : values_) {
    if (id == property) {
      stored = value;
      return;
    }
  }
  values_.emplace_back(property, value);
}

void PropertyBlock::SetColor(PropertyId property, const Color& color) { SetVector(property, ToVector(color)); }

std::optional<Vec4> PropertyBlock::FindVector(PropertyId property) const {
  for (const auto& [id, value] : values_) {
    if (id == property) return value;
  }
  return std::nullopt;
}

std::optional<Color> PropertyBlock::FindColor(PropertyId property) const {
  const std::optional<Vec4> value = FindVector(property);
  // Empty means not overridden, which differs from a stored value of zero.
  if (!value) return std::nullopt;
  return Color{value->x, value->y, value->z, value->w};
}

std::optional<Color> Material::FindColor(PropertyId property) const {
  // The base colour is the one colour property a material answers for.
  if (property != kBaseColorProperty) return std::nullopt;
  return color;
}

}  // namespace engine
