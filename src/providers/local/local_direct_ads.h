/*
 * Offers house cards for banners and app-open advertisements, with scripts that set delays and
 * failures.
 */
#pragma once

#include "providers/direct_ads.h"
#include "providers/local/full_screen_stage.h"
#include "providers/local/script.h"

namespace providers {

/// The direct network's banners and app-open advertisements, as house cards.
class LocalDirectAds : public DirectAds {
 public:
  // `load` governs banners and app-open advertisements alike; `display` governs only the showing
  // of the latter.
  Script load, display;

  LocalDirectAds(HouseCardPrefabs cards, FullScreenStage& stage) : cards_(std::move(cards)), stage_(stage) {}

  std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size, DirectPlace place) override;
  Request<std::shared_ptr<AppOpenAd>> LoadAppOpen(const std::string& unit) override;

 private:
  HouseCardPrefabs cards_;
  // Borrowed, so it must outlive this object and its advertisements.
  FullScreenStage& stage_;
};

}  // namespace providers
