#pragma once

#include <vector>

#include "catalog/item_so.h"

namespace catalog {

/// The catalogue of brainrots. A lookup that finds nothing gives null.
struct ListDataSO {
  std::vector<BrainrotSO> allBrainrot;

  const BrainrotSO* GetBrainrotById(std::string_view id) const;
  const BrainrotSO* GetBrainrotRandom() const;
  /// Logs an error for a rarity that has none.
  const BrainrotSO* GetBrainrotByRarity(BrainrotRarity rarity) const;
  const BrainrotSO* GetBrainrot() const { return nullptr; }

  mutable std::vector<const BrainrotSO*> cacheBrainrotRarity;  ///< Scratch, so that a pick allocates nothing.
};

}  // namespace catalog
