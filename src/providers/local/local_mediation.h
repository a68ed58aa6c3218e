#pragma once

#include <array>
#include <map>
#include <set>

#include "providers/ad_mediation.h"
#include "providers/local/full_screen_stage.h"
#include "providers/local/script.h"
#include "providers/local/small_card.h"

namespace providers {

/// Fills every unit with a house card. Closing a rewarded one early earns nothing.
class LocalMediation : public AdMediation {
 public:
  struct Privacy {
    bool hasConsent = false;
    bool doNotSell = false;
  };

  Script initialize, load, display;
  float rewardDelay = 0;           ///< Seconds by which a reward trails the close.
  std::optional<Privacy> privacy;  ///< As last told.

  LocalMediation(HouseCardPrefabs cards, FullScreenStage& stage) : cards_(std::move(cards)), stage_(stage) {}

  void SetPrivacy(bool hasConsent, bool doNotSell) override { privacy = {hasConsent, doNotSell}; }
  Request<> Initialize() override { return AnswerLater(initialize); }
  AdEvents& EventsOf(AdFormat format) override { return events_[static_cast<size_t>(format)]; }

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override { return ready_.contains({format, unit}); }
  void Show(AdFormat format, const std::string& unit) override;

  void CreateView(AdFormat format, const std::string& unit, ScreenPlace place) override;
  /// A house card has one size, so there is nothing to set.
  void SetViewParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetViewBackground(const std::string& unit, engine::Color color) override;
  void SetViewShown(const std::string& unit, bool shown) override;
  void MoveView(const std::string& unit, ScreenPlace place) override;
  void DestroyView(const std::string& unit) override { views_.erase(unit); }

 private:
  using Slot = std::pair<AdFormat, std::string>;

  void Display(AdFormat format, const std::string& unit, bool wasReady);
  /// Raises `loaded` or `loadFailed`, as the script says, after `onFilled` has had its turn.
  void FinishLoad(AdFormat format, const std::string& unit, const std::function<void()>& onFilled);
  SmallCard* ViewOf(const std::string& unit);

  HouseCardPrefabs cards_;
  FullScreenStage& stage_;
  std::array<AdEvents, 4> events_;
  std::set<Slot> loading_, ready_;
  std::map<std::string, SmallCard> views_;
};

}  // namespace providers
