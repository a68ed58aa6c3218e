/*
 * Works out what a track's levels are worth and cost, either from its per-level table or from
 * formulas that start at its base level. Each query first finds the track's row, and the first row
 * of a type wins. Formula costs are built up step by step in whole amounts, and a cache per type
 * keeps the last one, so that rising levels need only the new steps.
 */
#include "catalog/upgrade_data_so.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace catalog {
namespace {

using foundation::Money;
using Track = UpgradeDataSO::UpgradeData;

int LevelsAboveBase(const Track& track, int level) { return std::max(0, level - track.baseLevel); }

/// The ratio of the cost from one level to the next, in whole thousandths.
int64_t Thousandths(const Track& track) {
  // The fraction is cut off: a coefficient of 1.2345 gives 1234. The range is checked before the
  // cast, because converting a float that does not fit an int is undefined; NaN fails the check
  // too.
  const float thousandths = track.costCoefficient * 1000;
  return std::abs(thousandths) < 0x1p31f ? static_cast<int>(thousandths) : std::numeric_limits<int>::min();
}

Money Stepped(const Track& track, const Money& cost, int steps = 1) {
  return cost.ScaledRepeatedly(Thousandths(track), 1000, steps);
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

Money UpgradeDataSO::SteppedCost(const Track& track, int level) const {
  RunningCost& running = runningCosts_[track.type];
  const int steps = LevelsAboveBase(track, level);
  const RunningCost::Start start{track.baseLevel, track.baseCost, track.costCoefficient};
  // The kept cost can only go up, so a lower level or changed track data starts again from the
  // base. After level 3, level 5 takes two more steps, while level 2 starts over.
  if (running.steps < 0 || running.start != start || running.steps > steps) {
    running = {start, 0, Money::WholePartOf(track.baseCost)};
  }
  // A base cost of 10 with a coefficient of 1.5 runs 10, 15, 22, 33, 49; cutting only once at the
  // end would give 50.
  running.cost = Stepped(track, running.cost, steps - running.steps);
  running.steps = steps;
  return running.cost;
}

// A table charges for the levels that are reached, the formula for those that are left.
Money UpgradeDataSO::GetTotalCost(UpgradeType type, int currentLevel, int addLevel) const {
  const Track* track = GetData(type);
  Money total;
  if (!track) return total;
  // From level 3, two more levels cost the table's rows 4 and 5, but the formula's costs at levels
  // 3 and 4.
  if (track->UpgradeLevelSO) {
    for (int i = 1; i <= addLevel; ++i) total += GetCost(type, currentLevel + i);
    return total;
  }
  // The loop steps a local copy, so the cache stays at the current level.
  Money cost = SteppedCost(*track, currentLevel);
  for (int i = 0; i < addLevel; ++i) {
    total += cost;
    cost = Stepped(*track, cost);
  }
  return total;
}

}  // namespace catalog
