#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "providers/request.h"

namespace providers {

enum class DirectPlace { TopLeft, Top, TopRight, Center, BottomLeft, Bottom, BottomRight };
enum class BannerSize { MediumRectangle, AdaptiveFullWidth };

struct AdValue {
  int64_t millionths = 0;
  std::string currency;
};

/// Who served an advertisement.
struct ResponseInfo {
  std::string sourceName;
  std::string sourceId;
};

struct DirectAdError {
  int code = 0;
  std::string message;
};

/// A small advertisement that stays on screen; shown unless it is hidden, and gone with this object.
class BannerView {
 public:
  engine::Event<> loaded, clicked;
  engine::Event<const DirectAdError&> loadFailed;
  engine::Event<const AdValue&> paid;

  virtual ~BannerView() = default;
  virtual void Load(const std::map<std::string, std::string>& extras) = 0;
  virtual void SetShown(bool shown) = 0;
  virtual void Move(DirectPlace place) = 0;
  virtual ResponseInfo Response() const = 0;
};

/// A loaded full-screen greeting. A show ends in `closed` or in `failed`.
class AppOpenAd {
 public:
  engine::Event<> closed;
  engine::Event<const DirectAdError&> failed;
  engine::Event<const AdValue&> paid;

  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;
  virtual ResponseInfo Response() const = 0;
};

/// The advertising network that the game talks to without the mediation.
class DirectAds {
 public:
  virtual ~DirectAds() = default;

  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size, DirectPlace place) = 0;
  /// Answers null when the load fails.
  virtual Request<std::shared_ptr<AppOpenAd>> LoadAppOpen(const std::string& unit) = 0;
};

}  // namespace providers
