/*
 * Plays the direct advertising network with house cards. A banner owns its small card and reports
 * a load after the scripted delay. An app-open advertisement goes to the shared full-screen stage
 * instead, and reports its end when the stage closes. Both read the scripts of the LocalDirectAds
 * that made them, which must therefore outlive them.
 */
#include "providers/local/local_direct_ads.h"

#include <array>

#include "providers/local/small_card.h"

namespace providers {
namespace {

constexpr int kNoFill = 3;

// The points stand in the order of DirectPlace: BottomLeft is the fifth name, so index 4 gives (0,
// 0). A new place needs its point at the same position.
engine::Vec2 PointOf(DirectPlace place) {
  constexpr std::array<engine::Vec2, 7> kPoints{{{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
  return kPoints[static_cast<size_t>(place)];
}

class HouseBanner : public BannerView {
 public:
  HouseBanner(std::string unit, const engine::Prefab& prefab, DirectPlace place, const Script& load)
      : unit_(std::move(unit)), view_(prefab, PointOf(place)), load_(load) {
    view_.Card().tapped.Add(&view_, [this] { clicked.Raise(); });
  }

  void Load(const std::map<std::string, std::string>& /*extras*/) override {
    // The lambda holds a bare `this`, so the call is tied to `view_`, which goes when the banner
    // does.
    PostLater(load_.delay, engine::Listener<>(&view_, [this] { FinishLoad(); }));
  }
  void SetShown(bool shown) override { view_.SetWanted(shown); }
  void Move(DirectPlace place) override { view_.Card().SetPlace(PointOf(place)); }
  ResponseInfo Response() const override { return {"house", unit_}; }

 private:
  void FinishLoad() {
    // A failed load raises `loadFailed` alone and leaves the card unmarked as loaded.
    if (load_.Fails(unit_)) return loadFailed.Raise({kNoFill, "No house card"});
    view_.SetLoaded(true);
    loaded.Raise();
    paid.Raise({0, "USD"});
  }

  std::string unit_;
  SmallCard view_;
  const Script& load_;
};

/// Keeps itself alive while it is shown, since a listener of `closed` lets go of it.
class HouseGreeting : public AppOpenAd, public std::enable_shared_from_this<HouseGreeting> {
 public:
  HouseGreeting(std::string unit, FullScreenStage& stage, const Script& display)
      : unit_(std::move(unit)), stage_(stage), display_(display) {}

  void Show() override {
    // The captured pointer keeps the advertisement alive through the delay, even if the caller
    // drops its own.
    PostLater(display_.delay, [self = shared_from_this()] { self->Display(); });
  }
  ResponseInfo Response() const override { return {"house", unit_}; }

 private:
  void Display() {
    // The stage takes one card at a time, so an occupied stage is a failure and not a wait.
    if (stage_.Card() || display_.Fails(unit_)) return failed.Raise({0, "The house card cannot be shown"});
    stage_.Open({"Welcome back", nullptr, [self = shared_from_this()](bool) { self->closed.Raise(); }});
    paid.Raise({0, "USD"});
  }

  std::string unit_;
  FullScreenStage& stage_;
  const Script& display_;
};

}  // namespace

std::unique_ptr<BannerView> LocalDirectAds::CreateBanner(const std::string& unit, BannerSize size, DirectPlace place) {
  const engine::Prefab& prefab = size == BannerSize::MediumRectangle ? cards_.rectangle : cards_.banner;
  return std::make_unique<HouseBanner>(unit, prefab, place, load);
}

Request<std::shared_ptr<AppOpenAd>> LocalDirectAds::LoadAppOpen(const std::string& unit) {
  std::shared_ptr<AppOpenAd> ad;
  // On failure `ad` stays null, which is the answer that the caller gets.
  if (!load.Fails(unit)) ad = std::make_shared<HouseGreeting>(unit, stage_, display);
  return AnswerLater(load, std::move(ad));
}

}  // namespace providers
