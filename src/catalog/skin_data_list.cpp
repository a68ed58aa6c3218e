/*
 * Searches linearly and hands out pointers into `skins` itself, so they hold only until the vector
 * reallocates or its entries move. Where several entries match, the first wins.
 */
#include "catalog/skin_data_list.h"

namespace catalog {

const SkinData* SkinDataList::GetById(std::string_view id) const {
  const auto found = std::ranges::find(skins, id, &SkinData::id);
  return found == skins.end() ? nullptr : &*found;
}

const SkinData* SkinDataList::GetDefault() const {
  const auto found = std::ranges::find_if(skins, &SkinData::isDefault);
  return found == skins.end() ? nullptr : &*found;
}

// Compares addresses, not ids, so a copy of an entry gives -1.
int SkinDataList::GetSkinIndex(const SkinData* skin) const {
  const auto found = std::ranges::find_if(skins, [&](const SkinData& entry) { return &entry == skin; });
  return found == skins.end() ? -1 : static_cast<int>(found - skins.begin());
}

const SkinData* SkinDataList::GetByIndex(int index) const {
  if (index < 0 || skins.empty()) return nullptr;
  // With three skins, index 7 gives entry 2.
  return &skins[std::min<size_t>(index, skins.size() - 1)];
}

}  // namespace catalog
