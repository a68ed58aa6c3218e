/*
 * Forwards advertisement requests to AdService after checking one shared no-ads flag.
 * Interstitials and rewards carry a completion callback, which is called directly when the
 * advertisement is skipped by rule, so the flow that asked for it can go on.
 */
#include "game/ads/show_ads_manager.h"

#include "foundation/save/save_data_manager.h"
#include "services/ads/ad_service.h"
#include "services/config/remote_config.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {
namespace {

using services::AdService;
using services::PositionADS;
using services::RewardedState;

// A type of its own gives the flag its own entry in engine::Shared; it starts off.
struct NoAdsSwitch {
  bool on = false;
};

}  // namespace

bool& ShowADSManager::isNoAds() { return engine::Shared<NoAdsSwitch>().on; }

void ShowADSManager::OnCreate() { foundation::ClaimSlotForGood(Instance, *this); }

void ShowADSManager::LoadAds() {
  if (isNoAds()) return;
  AdService::instance->LoadBanner(PositionADS::TopLeft, /*displayOnLoad=*/true, engine::kWhite);
  AdService::instance->LoadInters();
  AdService::instance->LoadReward();
  // The banner appears as soon as it loads, but this one stays hidden until ShowMrec(true).
  AdService::instance->LoadMrec(PositionADS::CenterLeft, /*displayOnLoad=*/false);
}

void ShowADSManager::ShowInter(const std::string& intersSource, const std::function<void()>& completeAction) {
  if (isNoAds() || !foundation::SaveDataManager::Global->IsCompleteTutorial() ||
      !AdService::instance->IsAvailableInter()) {
    return completeAction();
  }
  AdService::instance->ShowInter(intersSource, completeAction);
}

void ShowADSManager::ShowReward(const std::string& intersSource, const engine::Listener<>& completeAction,
                                engine::Ref<engine::UiControl> button) {
  if (button) button->SetInteractable(false);
  if (isNoAds()) return completeAction();

  // The result can arrive after ShowReward has returned, so the callback and the button are
  // captured by value.
  AdService::instance->ShowReward(intersSource, [completeAction, button](RewardedState state) {
    if (state == RewardedState::Completed) {
      completeAction();
      if (button) button->Object().SetActive(false);
      return;
    }
    // Nothing was earned on this path, so the button is unlocked again for another try.
    widgets::ToastUIScript::ShowToast(state == RewardedState::Skip ? "Reward ads skipped" : "No ads available");
    if (button) button->SetInteractable(true);
  });
}

void ShowADSManager::ShowBanner(bool on) {
  if (isNoAds()) return;
  on ? AdService::instance->DisplayBanner() : AdService::instance->HideBanner();
}

void ShowADSManager::ShowMrec(bool on) {
  if (isNoAds()) return;
  on ? AdService::instance->DisplayMRec() : AdService::instance->HideMRec();
}

// The switch comes on top of ShowInter's own checks: with the key on, the tutorial still
// suppresses the interstitial.
void ShowKeyedInter(std::string_view keyShow, const std::string& intersSource) {
  if (services::RemoteConfig().GetBool(keyShow)) ShowADSManager::Instance->ShowInter(intersSource);
}

}  // namespace game
