#pragma once

#include <vector>

#include "catalog/item_so.h"

namespace catalog {

/// The catalogue of skins. A lookup that finds nothing gives null.
struct SkinDataList {
  std::vector<SkinData> skins;

  const SkinData* GetById(std::string_view id) const;
  const SkinData* GetDefault() const;
  /// -1 for a skin that is not in the list.
  int GetSkinIndex(const SkinData* skin) const;
  /// An index past the end gives the last skin.
  const SkinData* GetByIndex(int index) const;
};

}  // namespace catalog
