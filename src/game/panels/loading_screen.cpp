/*
 * Runs start-up as a chain of routines: consent, then the advertisement service, then a short wait
 * for analytics, then the background load of the scene. LoadScene only moves the target of the
 * progress bar, while OnFrame eases the slider towards it. The new scene is activated once the
 * load is ready and the greeting advertisement is no longer worth waiting for.
 */
#include "game/panels/loading_screen.h"

#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "foundation/tools/tool_utils.h"
#include "game/ads/show_ads_manager.h"
#include "game/bases/game_control.h"
#include "game/tracking/master_tracking.h"
#include "providers/providers.h"
#include "services/ads/ad_service.h"
#include "services/analytics/firebase_service.h"

namespace game {
namespace {

using engine::Scenes;
using engine::Seconds;
using foundation::ToolUtils;
using services::AdService;

constexpr float kBarRate = 5;
constexpr float kPollTime = 0.2f;
constexpr int kAnalyticsPolls = 10;
constexpr int kLongestGreetingWait = 10;  ///< Seconds.
constexpr float kLingerTime = 0.5f;
constexpr float kPauseBeforeAds = 0.1f;

}  // namespace

void LoadingScreen::OnFrame() {
  // Covers a share of the remaining gap each frame: at 60 frames a second, 5 / 60, or about 8
  // percent.
  loadingSlider->SetValue(engine::Lerp(loadingSlider->Value(), _value, kBarRate * engine::Time().delta));
}

// Whatever comes of it, start-up goes on.
engine::Routine LoadingScreen::AskForConsent() {
  providers::Consent& consent = providers::Outside().consent;
  const providers::Consent::Error error = co_await consent.Update(/*underAgeOfConsent=*/false);
  // A failed update skips the form, but the next step runs in both cases.
  if (!error) co_await consent.ShowFormIfRequired();
  UmpSuccess();
}

void LoadingScreen::UmpSuccess() {
  AdService::instance->InitAdService();
  engine::StartTask(*this, Load());
}

engine::Routine LoadingScreen::Load() {
  Object().SetActive(true);
  // Taken before the analytics wait, so that wait counts towards the limit on the greeting.
  const int64_t timeStart = ToolUtils::GetCurrentUnixTimestampSeconds();
  // Gives up after 10 polls of 0.2 seconds, about 2 seconds, and goes on without analytics.
  for (int count = 0; count < kAnalyticsPolls && !services::FirebaseService::instance->IsAvailable(); ++count) {
    co_await Seconds{kPollTime};
  }
  MasterTracking::Global().FirstOpenCustom();
  MasterTracking::Global().LoadingStart();
  AdService::instance->LoadAndShowOnOpenAdsIfAvailable();

  co_await LoadScene(timeStart);
  AdService::instance->DontShowOpenAds();
  MasterTracking::Global().LoadingEnd();
  Scenes().AllowActivation();
  while (!GameControl::Global) co_await engine::NextFrame{};

  co_await Seconds{kLingerTime};
  // The routine still has to load the advertisements after this, so it must keep running while its
  // own object is inactive.
  Object().SetActive(false);
  co_await Seconds{kPauseBeforeAds};
  ShowADSManager::Instance->LoadAds();
}

engine::Routine LoadingScreen::LoadScene(int64_t timeStart) {
  const auto greetingIsWorthAWait = [timeStart] {
    // The clock counts whole seconds: a difference of 10 still waits, 11 ends the wait even if the
    // advertisement is still loading.
    return AdService::instance->IsOpenAdsLoading() &&
           ToolUtils::GetCurrentUnixTimestampSeconds() - timeStart <= kLongestGreetingWait;
  };
  _value = 0;
  Scenes().LoadInBackground(menuScene);
  do {
    co_await Seconds{kPollTime};
    _value = Scenes().Progress();
  } while (_value < engine::SceneLoader::kReady || greetingIsWorthAWait());
  // Sends the bar to its end, as the loop can finish with the progress below 1.
  _value = 1;
}

void LoadingScreen::LoadAds() {
  AdService::instance->LoadBanner(services::PositionADS::TopLeft, /*displayOnLoad=*/true, engine::kClear);
  AdService::instance->LoadInters();
  AdService::instance->LoadReward();
}

}  // namespace game
