/*
 * Checks when a full-screen card greets the player at the start and on a return to the game, and
 * what holds it back. A greeting is loaded first; if it may not be shown or comes too late, it is
 * kept for a return. The helpers suspend and resume the engine to make a return, then wait up to
 * two seconds for a card, so a false answer means that none came in that time.
 */
#include "foundation/preferences/preference_service.h"
#include "services/ads/ad_manager.h"
#include "services/ads/resume_ads_service.h"
#include "support/services_test.h"

namespace services {
namespace {

using foundation::PreferenceService;
using testing::ElementsAre;

class GreetingAds : public support::ServicesTest {
 protected:
  /// A later run, with the start-up greeting switched off and one held for a return.
  void StartReturningPlayer(std::string_view remoteValues = "{}") {
    PreferenceService::Instance()->UpdateFirstOpen();
    Serve(R"({"show_open_ads": false})");
    StartServices(remoteValues);
    Ads().LoadAndShowOnOpenAdsIfAvailable();
    Ads().LoadInters();
    Ads().LoadBanner(PositionADS::TopLeft, true, engine::kWhite);
    Step(3);
  }

  void LeaveAndReturn() {
    engine::Engine::Current().Suspend();
    Step(2);
    engine::Engine::Current().Resume();
    Step();
  }

  /// Watches it, if there is one, and lets its afterglow pass.
  bool ACardComes() {
    if (!RunUntil(IsCardShowing, 2)) return false;
    WatchCard();
    EXPECT_FALSE(RunUntil(IsCardShowing, 2)) << "its own end is no return to the game";
    return true;
  }

  // The time stamp is 0 until something sets it, so this holds only in a run that began without
  // one.
  static bool IntervalWasRestarted() { return PreferenceService::Instance()->GetLastTimeShowInters() > 0; }
};

TEST_F(GreetingAds, TheStartIsGreetedAsTheSwitchesAndTheFirstOpenSay) {
  const struct {
    bool firstOpen;
    const char* remoteValues;
    bool greeted;
  } cases[] = {
      {true, "{}", false},
      {true, R"({"show_open_ads_first_open": true})", true},
      {false, "{}", true},
      {false, R"({"show_open_ads": false})", false},
  };
  for (const auto& [firstOpen, remoteValues, greeted] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", firstOpen, remoteValues));
    CrashAndRestart();
    MakeProviders();
    // The first two cases must run as a first open, so the mark is set only for the others.
    if (!firstOpen) PreferenceService::Instance()->UpdateFirstOpen();
    StartServices(remoteValues);
    Ads().LoadAndShowOnOpenAdsIfAvailable();
    EXPECT_EQ(Ads().IsOpenAdsLoading(), greeted);
    EXPECT_EQ(ACardComes(), greeted);
    // A greeting at the start leaves the interstitial interval alone, while one on a return
    // restarts it, as the end of the loop checks.
    EXPECT_FALSE(IntervalWasRestarted());

    LeaveAndReturn();
    EXPECT_EQ(ACardComes(), !firstOpen) << "returns are greeted from the second run on";
    EXPECT_EQ(IntervalWasRestarted(), !firstOpen);
  }
}

TEST_F(GreetingAds, OneThatFailsOrComesTooLateIsKeptForTheNextReturn) {
  PreferenceService::Instance()->UpdateFirstOpen();
  StartServices();
  Providers().directAds.load.FailAlways();
  Ads().LoadAndShowOnOpenAdsIfAvailable();
  Step(2);
  EXPECT_FALSE(Ads().IsOpenAdsLoading());
  // Loading works again from here, so the retry brings a greeting while the player is already in
  // the game. The three seconds below show that it does not appear by itself.
  Providers().directAds.load.fails = nullptr;
  EXPECT_FALSE(RunUntil(IsCardShowing, 3));
  LeaveAndReturn();
  EXPECT_TRUE(ACardComes());

  Ads().LoadAndShowOnOpenAdsIfAvailable();
  // This cancels the showing but not the load, so the greeting is there for the next return.
  Ads().DontShowOpenAds();
  EXPECT_FALSE(ACardComes());
  LeaveAndReturn();
  EXPECT_TRUE(ACardComes());
}

TEST_F(GreetingAds, AReturnFromTheStoreOrFromABannerIsSparedOnce) {
  StartReturningPlayer();
  // Each reason is used up by a single return: the first is spared, and the second is greeted
  // again.
  const std::function<void()> reasons[] = {[] { ResumeAdsService::Instance->SetDontShowResumeAds(); },
                                           [this] { finger.Tap("Banner card/Plate"); }};
  for (const auto& giveReason : reasons) {
    giveReason();
    LeaveAndReturn();
    EXPECT_FALSE(ACardComes());
    LeaveAndReturn();
    EXPECT_TRUE(ACardComes());
  }
}

TEST_F(GreetingAds, WhileAdvertisementsAreSwitchedOffNoReturnIsGreeted) {
  AdManager::AdsDisabled() = true;
  StartReturningPlayer();
  // The second return tells this switch apart from the reasons that spare only one.
  for (int i = 0; i < 2; ++i) {
    LeaveAndReturn();
    EXPECT_FALSE(ACardComes()) << "return " << i;
  }
}

TEST_F(GreetingAds, NoneLandsOnAnAdvertisementThatBeganDuringTheWait) {
  StartReturningPlayer();
  // The interstitial needs a second to appear, so it is under way but not yet visible while the
  // greeting is waiting for its moment. Only one card may come, and it must be the interstitial.
  Providers().mediation.display.delay = 1;
  LeaveAndReturn();
  Ads().ShowInter("door", nullptr);
  EXPECT_TRUE(ACardComes());
  EXPECT_EQ(events.Count("inters_close"), 1);
  EXPECT_THAT(events.To(), testing::Not(testing::Contains(testing::HasSubstr("Open Ads"))));
}

TEST_F(GreetingAds, AResumeInterstitialIgnoresSwitchAndIntervalAndPutsTheBannerAside) {
  // With this switch off, a return is met by an interstitial in place of the greeting.
  StartReturningPlayer(R"({"show_open_ads_resume": false})");
  // Nine billion seconds are more than the whole Unix time so far, so even a last show at 0 would
  // not satisfy the interval. An ordinary request would be refused on both counts.
  Serve(R"({"inters_enabled": false, "ads_interval": 9000000000})");
  std::vector<bool> told;
  ResumeAdsService::Instance->SetStateResumeAds([&](bool covering) { told.push_back(covering); });
  LeaveAndReturn();
  // The listener hears true and the banner is gone before the card has ended; false and the
  // banner's return follow only after its close.
  Run(0.7f);
  EXPECT_THAT(told, ElementsAre(true));
  EXPECT_FALSE(support::FindElement("Banner card"));

  EXPECT_TRUE(ACardComes());
  EXPECT_THAT(told, ElementsAre(true, false));
  EXPECT_TRUE(support::FindElement("Banner card"));
  EXPECT_THAT(events.To(), testing::Contains(R"(inters_close {"source":"Resume","ads_network":"house"})"));
}

}  // namespace
}  // namespace services
