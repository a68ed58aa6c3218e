#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "providers/request.h"

namespace providers {

enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded };

enum class ScreenPlace {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct AdInfo {
  std::string unit;
  std::string network;
  std::string format;  ///< In the service's own words.
  double revenue = 0;  ///< US dollars.
};

struct AdError {
  std::string code;
  std::string message;
};

/// What happens to the advertisements of one format, whatever their unit.
struct AdEvents {
  engine::Event<const AdInfo&> loaded, displayed, clicked, hidden, rewardEarned, paid;
  engine::Event<const AdInfo&, const AdError&> loadFailed, displayFailed;
};

/// The service that picks advertisements from several networks.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetPrivacy(bool hasConsent, bool doNotSell) = 0;
  virtual Request<> Initialize() = 0;
  virtual AdEvents& EventsOf(AdFormat format) = 0;

  // Interstitial and rewarded advertisements. A show ends in `hidden` or in `displayFailed`.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  // Banners and rectangles, which load when they are created.
  virtual void CreateView(AdFormat format, const std::string& unit, ScreenPlace place) = 0;
  virtual void SetViewParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
  virtual void SetViewBackground(const std::string& unit, engine::Color color) = 0;
  virtual void SetViewShown(const std::string& unit, bool shown) = 0;
  virtual void MoveView(const std::string& unit, ScreenPlace place) = 0;
  virtual void DestroyView(const std::string& unit) = 0;
};

}  // namespace providers
