/*
 * Finds materials through a map that is built from the entries on first use. Filing and lookup
 * both go through Key, so differences in the property's letter case or the colour's spelling
 * cancel out.
 */
#include "art/materials/material_color_pool.h"

#include <fmt/format.h>

#include "engine/core/ascii.h"

namespace art {

engine::SharedMaterial MaterialColorPool::Get(std::string_view shaderName, std::string_view property,
                                              std::string_view hex) {
  EnsureMap();
  const auto found = _map->find(Key(shaderName, property, hex));
  return found == _map->end() ? nullptr : found->second;
}

void MaterialColorPool::OnEnable() {
  _map.reset();
  EnsureMap();
}

std::string MaterialColorPool::Key(std::string_view shaderName, std::string_view property, std::string_view hex) {
  return fmt::format("{}|{}|{}", shaderName, engine::AsciiLower(property), NormalizeHex(hex));
}

// "#ff8800" becomes "FF8800FF", and an empty text becomes opaque white. Other lengths are not
// padded: "#f80" gives "F80".
std::string MaterialColorPool::NormalizeHex(std::string_view hex) {
  constexpr size_t kDigitsWithoutAlpha = 6;
  if (hex.empty()) return "FFFFFFFF";
  if (hex.starts_with('#')) hex.remove_prefix(1);
  return engine::AsciiUpper(hex) + (hex.size() == kDigitsWithoutAlpha ? "FF" : "");
}

void MaterialColorPool::EnsureMap() {
  if (_map) return;
  _map.emplace();
  for (const Entry& entry : entries) {
    // An entry without a colour is still filed, as white.
    if (!entry.material || entry.shaderName.empty() || entry.colorProperty.empty()) continue;
    _map->try_emplace(Key(entry.shaderName, entry.colorProperty, entry.hex), entry.material);
  }
}

}  // namespace art
