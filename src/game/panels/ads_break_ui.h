#pragma once

#include <vector>

#include "game/ads/reward_ads_break.h"
#include "widgets/screen_ui.h"

namespace game {

/// The advertisement break: each claim pays the next rung of a ladder, which starts again after its last.
class AdsBreakUI : public widgets::ScreenUI {
 public:
  engine::Ref<engine::UiButton> claimBtn;        ///< With an interstitial.
  engine::Ref<engine::UiButton> claimRewardBtn;  ///< Three times as much, with a rewarded advertisement.
  std::vector<engine::Ref<RewardAdsBreak>> rewardAdsBreaks;

  void OnShow() override;
  /// Both ignore any rung but the current one, and that pays once.
  void OnClaimInter(RewardAdsBreak& rung);
  void OnClaimReward(RewardAdsBreak& rung);
  /// Both close after an interstitial, and leave the ladder as it is.
  void OnCloseBtnClick();
  void OnCountdownFinished() { OnCloseBtnClick(); }

 private:
  void SetUpLadder();
  void Pay(RewardAdsBreak& rung, int times);

  engine::Ref<RewardAdsBreak> currentReward;
};

}  // namespace game
