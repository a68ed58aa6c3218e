#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "catalog/upgrade_level_so.h"

namespace catalog {

enum class UpgradeType { Speed, Carry, Rebirth, Jump };

/// For an enumeration that no longer matches the data that was made with it.
class EnumModifiedException : public std::exception {};

/// What each level of each track is worth and costs. For a track without a row every answer is 0.
struct UpgradeDataSO {
  struct UpgradeData {
    UpgradeType type = UpgradeType::Speed;
    int baseLevel = 1;  ///< The formulas give the base value and cost here and below.
    int maxLevel = 1;
    float baseValue = 0;
    float valueCoefficient = 0;  ///< The step of the linear value, or the ratio of the geometric one.
    float baseCost = 0;
    float costCoefficient = 0;  ///< The same for the cost.
    /// Replaces the formulas of `GetValue`, `GetCost` and `GetTotalCost`.
    std::optional<UpgradeLevelSODatabase> UpgradeLevelSO;
  };
  std::vector<UpgradeData> upgradeDatas;

  /// Null for a track without a row.
  const UpgradeData* GetData(UpgradeType type) const;

  /// Both linear.
  float GetValueFixed(UpgradeType type, int level) const;
  float GetCostFixed(UpgradeType type, int level) const;

  /// Both geometric; the cost is cut to a whole amount at every level.
  float GetValue(UpgradeType type, int level) const;
  foundation::Money GetCost(UpgradeType type, int level) const;
  /// The price of `addLevel` levels at once.
  foundation::Money GetTotalCost(UpgradeType type, int currentLevel, int addLevel) const;

 private:
  /// The last cost that a track's formula reached, from which the next price goes on.
  struct RunningCost {
    using Start = std::tuple<int, float, float>;  ///< The base level, the base cost and the coefficient.
    Start start{};
    int steps = -1;  ///< Levels above the base.
    foundation::Money cost;
  };

  foundation::Money SteppedCost(const UpgradeData& track, int level) const;

  mutable std::map<UpgradeType, RunningCost> runningCosts_;
};

}  // namespace catalog
