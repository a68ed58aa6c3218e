#pragma once

#include <map>
#include <vector>

#include "foundation/money/big_integer_value.h"

namespace catalog {

/// One row of a per-level table.
struct UpgradeLevelSO {
  int level = 0;
  foundation::BigIntegerValue cost;
  float value = 0;
};

/// Values and costs written out level by level, in place of a track's formulas.
class UpgradeLevelSODatabase {
 public:
  explicit UpgradeLevelSODatabase(std::vector<UpgradeLevelSO> rows) : list(std::move(rows)) { BuildCache(); }

  /// A level without a row has the value of the last row's level if it lies beyond that, or else 0.
  float GetValue(int level) const;
  /// A level without a row is free.
  foundation::BigIntegerValue GetCost(int level) const;
  /// The first row of that level, or null.
  const UpgradeLevelSO* TryGetLevelData(int level) const;

 private:
  void BuildCache();

  std::vector<UpgradeLevelSO> list;
  std::map<int, size_t> levelLookup;
};

}  // namespace catalog
