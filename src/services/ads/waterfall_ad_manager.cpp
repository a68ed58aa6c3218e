/*
 * Walks down a list of ad units until one fills. Load starts a walk through Ask, OnLoadFailed
 * moves it to the next unit, and OnLoaded ends it. When the last unit fails, the failure is
 * reported and a new walk from the top is scheduled with BackOff. The flag walking_ keeps a second
 * walk from starting beside the first.
 */
#include "services/ads/waterfall_ad_manager.h"

#include "engine/core/json.h"
#include "foundation/tools/game_logger.h"
#include "foundation/tools/tool_utils.h"

namespace services {
namespace {

using providers::Outside;

std::vector<std::string> ReadUnits(const std::string& key) {
  std::vector<std::string> units;
  // A text that cannot be parsed is logged and leaves the list empty, and then Ask requests
  // nothing.
  try {
    for (std::string& unit : engine::JsonNode::Parse(RemoteConfig().GetText(key), key).AsList<std::string>()) {
      // A unit that stood twice would send the waterfall round in circles.
      if (std::ranges::count(units, unit) == 0) units.push_back(std::move(unit));
    }
  } catch (const engine::DataError& error) {
    foundation::GameLogger::LogError(error.what());
  }
  return units;
}

}  // namespace

WaterfallAdManager::WaterfallAdManager(providers::AdFormat format, const std::string& listKey)
    : events_(Outside().mediation.EventsOf(format)), format_(format), AdUnitIds(ReadUnits(listKey)) {
  events_.loaded.Add(this, &WaterfallAdManager::OnLoaded);
  events_.loadFailed.Add(this, &WaterfallAdManager::OnLoadFailed);
  events_.paid.Add(this, [this](const providers::AdInfo& ad) { eventTrackingService.AdRevenuePaidEvent(ad); });
}

const std::string* WaterfallAdManager::AdUnitReady() const {
  for (const std::string& unit : AdUnitIds) {
    if (Outside().mediation.IsReady(format_, unit)) return &unit;
  }
  return nullptr;
}

void WaterfallAdManager::Load(size_t index) {
  if (!walking_) Ask(index);
}

// A load that starts while a retry waits takes its place, so that failures never run two rounds of retries.
void WaterfallAdManager::Ask(size_t index) {
  // Worked out anew at each step, so a walk also ends when loading is no longer allowed or some
  // unit has become ready.
  walking_ = MayLoad() && !AdUnitReady() && !AdUnitIds.empty();
  if (!walking_) return;
  CancelRetry();
  Outside().mediation.Load(format_, AdUnitIds[index < AdUnitIds.size() ? index : 0]);
}

void WaterfallAdManager::ShowReady() {
  MarkShowing();
  // The result is dereferenced, so callers must have found AdUnitReady non-null just before, as
  // ShowRewarded does.
  Outside().mediation.Show(format_, *AdUnitReady());
}

AdsFailReason WaterfallAdManager::WhyNotReady() {
  return foundation::ToolUtils::IsInternetAvailable() ? AdsFailReason::NoFills : AdsFailReason::NoInternet;
}

void WaterfallAdManager::OnLoaded(const providers::AdInfo& ad) {
  walking_ = false;
  retryAttempt = 0;
  ReportLoaded(ad.network);
}

void WaterfallAdManager::OnLoadFailed(const providers::AdInfo& ad, const providers::AdError& error) {
  const auto failed = std::ranges::find(AdUnitIds, ad.unit);
  // With three units, a failure of the second gives 2, the index of the third; a failure of the
  // third gives 3, the size, which ends the walk. A unit not in the list gives 0 and starts from
  // the top.
  const size_t next = failed == AdUnitIds.end() ? 0 : failed - AdUnitIds.begin() + 1;
  if (next != AdUnitIds.size()) return Ask(next);
  walking_ = false;
  ReportAllFailed(error);
  BackOff([this] { Load(0); });
}

}  // namespace services
