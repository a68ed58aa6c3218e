#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/palette/slot_colors.h"

namespace art {

/// Ready-made coloured materials, filed by shader, colour property and colour.
class MaterialColorPool {
 public:
  struct Entry {
    std::string shaderName;
    std::string colorProperty = kBaseColorName;
    std::string hex;
    engine::SharedMaterial material;
  };

  std::vector<Entry> entries;  ///< Of two with the same key, the first counts.

  /// Null when the pool has none. Only the shader's name must match in letter case.
  engine::SharedMaterial Get(std::string_view shaderName, std::string_view property, std::string_view hex);
  /// Files the entries anew, as when the pool is loaded. Without it, edits after the first lookup go unseen.
  void OnEnable();

 private:
  static std::string Key(std::string_view shaderName, std::string_view property, std::string_view hex);
  /// Eight capital digits for six or eight, without the "#".
  static std::string NormalizeHex(std::string_view hex);
  void EnsureMap();

  std::optional<std::map<std::string, engine::SharedMaterial>> _map;
};

}  // namespace art
