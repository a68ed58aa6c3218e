/*
 * Plays the mediation service with house cards. For full-screen formats, Load marks a format and
 * unit as ready, Show uses that mark up, and Display opens the card on the stage. Banners and
 * rectangles skip those steps: CreateView makes the card and starts its load at once. Both kinds
 * finish in FinishLoad, and results reach listeners through the events of the format.
 */
#include "providers/local/local_mediation.h"

namespace providers {
namespace {

AdInfo InfoOf(AdFormat format, const std::string& unit) {
  // Names follow the order of AdFormat. Revenue is left at its default, so `paid` reports 0.
  constexpr std::array kFormatNames{"BANNER", "RECTANGLE", "INTERSTITIAL", "REWARDED"};
  return {unit, "house", kFormatNames[static_cast<size_t>(format)]};
}

engine::Vec2 PointOf(ScreenPlace place) {
  constexpr std::array<engine::Vec2, 9> kPoints{
      {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
  return kPoints[static_cast<size_t>(place)];
}

}  // namespace

void LocalMediation::Load(AdFormat format, const std::string& unit) {
  // A second request for a pair that is still loading is dropped, so one event answers both.
  if (!loading_.emplace(format, unit).second) return;
  PostLater(load.delay, [this, format, unit] {
    // Leaves `loading_` before any event is raised, so a listener of `loadFailed` can call Load
    // again at once.
    loading_.erase({format, unit});
    FinishLoad(format, unit, [&] { ready_.emplace(format, unit); });
  });
}

void LocalMediation::FinishLoad(AdFormat format, const std::string& unit, const std::function<void()>& onFilled) {
  if (load.Fails(unit)) return EventsOf(format).loadFailed.Raise(InfoOf(format, unit), {"NoFill", "No house card"});
  // Runs before `loaded`, so a listener of that event already finds IsReady true.
  onFilled();
  EventsOf(format).loaded.Raise(InfoOf(format, unit));
}

void LocalMediation::Show(AdFormat format, const std::string& unit) {
  // The mark is used up now and not after the delay: two calls to Show after one Load give one
  // card and one `displayFailed`.
  const bool wasReady = ready_.erase({format, unit}) > 0;
  PostLater(display.delay, [this, format, unit, wasReady] { Display(format, unit, wasReady); });
}

void LocalMediation::Display(AdFormat format, const std::string& unit, bool wasReady) {
  AdEvents& events = EventsOf(format);
  const AdInfo info = InfoOf(format, unit);
  if (!wasReady || stage_.Card() || display.Fails(unit)) {
    return events.displayFailed.Raise(info, {"DisplayFailed", "The house card cannot be shown"});
  }

  const bool rewarded = format == AdFormat::Rewarded;
  const auto onClosed = [this, &events, info, rewarded](bool watchedToTheEnd) {
    // Posted and not raised here, since the reward is meant to trail `hidden`.
    if (rewarded && watchedToTheEnd) PostLater(rewardDelay, [&events, info] { events.rewardEarned.Raise(info); });
    events.hidden.Raise(info);
  };
  stage_.Open({rewarded ? "Watch to the end to earn your reward" : "The game goes on in a moment",
               [&events, info] { events.clicked.Raise(info); }, onClosed});
  events.displayed.Raise(info);
  events.paid.Raise(info);
}

void LocalMediation::CreateView(AdFormat format, const std::string& unit, ScreenPlace place) {
  // Needed because try_emplace would keep an existing view of this unit.
  views_.erase(unit);
  const engine::Prefab& prefab = format == AdFormat::Banner ? cards_.banner : cards_.rectangle;
  const engine::Ref<SmallCard> view = views_.try_emplace(unit, prefab, PointOf(place)).first->second;
  view->Card().tapped.Add(view.Get(), [this, format, unit] { EventsOf(format).clicked.Raise(InfoOf(format, unit)); });
  PostLater(load.delay, [this, format, unit, view] {
    // The view may have been destroyed or replaced during the delay. Its load then ends without an
    // event, and a new view under the same unit waits for its own.
    if (!view) return;
    FinishLoad(format, unit, [&] {
      view->SetLoaded(true);
      PostLater(0, [this, format, unit] { EventsOf(format).paid.Raise(InfoOf(format, unit)); });
    });
  });
}

// Null for an unknown unit, which turns the setters below into no-ops.
SmallCard* LocalMediation::ViewOf(const std::string& unit) {
  const auto found = views_.find(unit);
  return found == views_.end() ? nullptr : &found->second;
}

void LocalMediation::SetViewBackground(const std::string& unit, engine::Color color) {
  if (SmallCard* view = ViewOf(unit)) view->Card().SetBackground(color);
}

void LocalMediation::SetViewShown(const std::string& unit, bool shown) {
  if (SmallCard* view = ViewOf(unit)) view->SetWanted(shown);
}

void LocalMediation::MoveView(const std::string& unit, ScreenPlace place) {
  if (SmallCard* view = ViewOf(unit)) view->Card().SetPlace(PointOf(place));
}

}  // namespace providers
