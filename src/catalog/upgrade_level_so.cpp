/*
 * Answers lookups through a map from level to row position, built once in the constructor over
 * rows that do not change afterwards.
 */
#include "catalog/upgrade_level_so.h"

namespace catalog {

void UpgradeLevelSODatabase::BuildCache() {
  // `try_emplace` leaves an existing key alone, so of two rows with the same level the first
  // counts.
  for (size_t row = 0; row < list.size(); ++row) levelLookup.try_emplace(list[row].level, row);
}

const UpgradeLevelSO* UpgradeLevelSODatabase::TryGetLevelData(int level) const {
  const auto found = levelLookup.find(level);
  return found == levelLookup.end() ? nullptr : &list[found->second];
}

float UpgradeLevelSODatabase::GetValue(int level) const {
  if (const UpgradeLevelSO* row = TryGetLevelData(level)) return row->value;
  // If the last row is for level 10, level 12 gets the value of level 10, while a gap at level 7
  // gets 0.
  return list.empty() || level < list.back().level ? 0 : TryGetLevelData(list.back().level)->value;
}

foundation::BigIntegerValue UpgradeLevelSODatabase::GetCost(int level) const {
  const UpgradeLevelSO* row = TryGetLevelData(level);
  return row ? row->cost : foundation::BigIntegerValue::Zero();
}

}  // namespace catalog
