#include "catalog/upgrade_data_so.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace catalog {
namespace {

using foundation::Money;
using Track = UpgradeDataSO::UpgradeData;

int LevelsAboveBase(const Track& track, int level) { return std::max(0, level - track.baseLevel); }

/// The cost one level up. The ratio counts in whole thousandths.
Money Stepped(const Track& track, const Money& cost) {
  const float thousandths = track.costCoefficient * 1000;
  const bool fits = std::abs(thousandths) < 0x1p31f;
  return cost * (fits ? static_cast<int>(thousandths) : std::numeric_limits<int>::min()) / 1000;
}

Money SteppedCost(const Track& track, int level) {
  Money cost = Money::WholePartOf(track.baseCost);
  for (int steps = LevelsAboveBase(track, level); steps > 0; --steps) cost = Stepped(track, cost);
  return cost;
}

}  // namespace

const Track* UpgradeDataSO::GetData(UpgradeType type) const {
  const auto found = std::ranges::find(upgradeDatas, type, &Track::type);
  return found == upgradeDatas.end() ? nullptr : &*found;
}

float UpgradeDataSO::GetValueFixed(UpgradeType type, int level) const {
  const Track* track = GetData(type);
  return track ? track->baseValue + track->valueCoefficient * LevelsAboveBase(*track, level) : 0;
}

float UpgradeDataSO::GetCostFixed(UpgradeType type, int level) const {
  const Track* track = GetData(type);
  return track ? track->baseCost + track->costCoefficient * LevelsAboveBase(*track, level) : 0;
}

float UpgradeDataSO::GetValue(UpgradeType type, int level) const {
  const Track* track = GetData(type);
  if (!track) return 0;
  if (track->UpgradeLevelSO) return track->UpgradeLevelSO->GetValue(level);
  return track->baseValue * std::pow(track->valueCoefficient, static_cast<float>(LevelsAboveBase(*track, level)));
}

Money UpgradeDataSO::GetCost(UpgradeType type, int level) const {
  const Track* track = GetData(type);
  if (!track) return 0;
  return track->UpgradeLevelSO ? track->UpgradeLevelSO->GetCost(level).BigInt() : SteppedCost(*track, level);
}

// A table charges for the levels that are reached, the formula for those that are left.
Money UpgradeDataSO::GetTotalCost(UpgradeType type, int currentLevel, int addLevel) const {
  const Track* track = GetData(type);
  Money total;
  if (!track) return total;
  if (track->UpgradeLevelSO) {
    for (int i = 1; i <= addLevel; ++i) total += GetCost(type, currentLevel + i);
    return total;
  }
  Money cost = SteppedCost(*track, currentLevel);
  for (int i = 0; i < addLevel; ++i) {
    total += cost;
    cost = Stepped(*track, cost);
  }
  return total;
}

}  // namespace catalog
