/*
 * Pays gold along a ladder of rungs whose position is an index kept in the preferences. Each time
 * the panel shows, the rungs are marked from that index and both claim buttons are bound to the
 * current one. Either button ends in Pay, which adds the gold, moves the index on and hides the
 * panel.
 */
#include "game/panels/ads_break_ui.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"
#include "game/ads/show_ads_manager.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {
namespace {

using engine::Preferences;

constexpr std::string_view kIndexKey = "NextRewardIndex";
constexpr const char* kPlacement = "ADSbreak";
constexpr int kRewardedMultiple = 3;

}  // namespace

void AdsBreakUI::OnShow() {
  ScreenUI::OnShow();
  SetUpLadder();
}

void AdsBreakUI::SetUpLadder() {
  const int stored = Preferences().GetInt(kIndexKey);
  // An index outside the list, for example 5 with four rungs left, restarts at 0 and is written
  // back, because Pay counts on from the stored value.
  const int current = stored >= 0 && stored < std::ssize(rewardAdsBreaks) ? stored : 0;
  if (current != stored) Preferences().SetInt(kIndexKey, current);

  for (int i = 0; i < std::ssize(rewardAdsBreaks); ++i) {
    RewardAdsBreak& rung = *rewardAdsBreaks[i];
    rung.isClaimed = i < current;
    rung.claimButton->SetInteractable(i == current);
    // With current at 2, rungs 0 and 1 become claimed and the rest locked; rung 2 is unlocked just
    // below.
    rung.isClaimed ? rung.SetClaimed() : rung.SetLocked();
  }
  // The list needs at least one rung, since at() throws on an empty one.
  currentReward = rewardAdsBreaks.at(current);
  RewardAdsBreak& rung = *currentReward;
  rung.SetUnlocked();
  // The panel can be shown many times, so the old listener goes before the new one is added.
  claimBtn->onClick.RemoveAll(this);
  claimBtn->onClick.Add(this, [this, &rung] { OnClaimInter(rung); });
  claimRewardBtn->onClick.RemoveAll(this);
  claimRewardBtn->onClick.Add(this, [this, &rung] { OnClaimReward(rung); });
  engine::log::Info("[ADSBreak] Current reward index: {0}/{1}", current, rewardAdsBreaks.size());
}

void AdsBreakUI::OnClaimInter(RewardAdsBreak& rung) {
  if (currentReward != &rung) return;
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Click);
  ShowADSManager::Instance->ShowInter(kPlacement);
  Pay(rung, 1);
}

void AdsBreakUI::OnClaimReward(RewardAdsBreak& rung) {
  if (currentReward != &rung) return;
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Click);
  ShowADSManager::Instance->ShowReward(kPlacement, {this, [this, &rung] { Pay(rung, kRewardedMultiple); }});
}

void AdsBreakUI::Pay(RewardAdsBreak& rung, int times) {
  // Checked again because the rewarded call arrives later. Clearing currentReward before paying
  // turns a second call for the same rung into a no-op.
  if (currentReward != &rung) return;
  currentReward = nullptr;
  const foundation::Money amount = rung.rewardAmount * times;
  widgets::ToastUIScript::ShowToast(fmt::format("Reward claimed: +{0}", amount.ToString()));
  foundation::SaveDataManager::Global->AddGold(amount);

  // With three rungs, a stored 1 becomes 2, and a stored 2 gives 3, which wraps to 0.
  const int next = Preferences().GetInt(kIndexKey) + 1;
  Preferences().SetInt(kIndexKey, next < std::ssize(rewardAdsBreaks) ? next : 0);
  HideScreen();
}

void AdsBreakUI::OnCloseBtnClick() {
  ShowADSManager::Instance->ShowInter(kPlacement, engine::Listener<>(this, &AdsBreakUI::HideScreen));
}

}  // namespace game
