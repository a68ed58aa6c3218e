/*
 * Puts the banner, the rectangle and the collapsible banner through loading, hiding, moving,
 * failing and being switched off. Results are read in two places, the cards on the screen and the
 * list of sent events, because a format can be loaded and reported while it is still hidden.
 * Remote switches are given at the start or served later, in the middle of a test.
 */
#include "engine/ui/ui_graphic.h"
#include "services/ads/ad_manager.h"
#include "support/services_test.h"

namespace services {
namespace {

using support::CentreOf;
using support::FindElement;
using testing::Contains;
using testing::IsEmpty;
using Banners = support::ServicesTest;

TEST_F(Banners, BeforeInitialisationLoadsWaitAndEverythingElseIsAnsweredOrDropped) {
  // The two runs of 0.5 s below fall on either side of the end of this delay.
  Providers().mediation.initialize.delay = 1;
  StartServices();
  Ads().LoadBanner(PositionADS::TopLeft, true, engine::kWhite);
  // This call is dropped, not queued like the load before it: the banner still appears after the
  // initialisation.
  Ads().HideBanner();
  int answers = 0;
  Ads().ShowInter("early", [&] { ++answers; });
  Ads().ShowReward("early", [&](RewardedState state) { answers += state == RewardedState::NotAvailable; });
  // Both callbacks have run inside their calls, before any frame; the second adds one only if the
  // state is NotAvailable.
  EXPECT_EQ(answers, 2);
  Run(0.5f);
  EXPECT_THAT(events.To(), IsEmpty());
  EXPECT_EQ(Ads().GetPositionBanner(), PositionADS::BottomCenter);

  Run(0.5f);
  EXPECT_TRUE(FindElement("Banner card"));
  EXPECT_THAT(events.To(), Contains(R"(banner_show {"ads_network":"house"})"));
}

TEST_F(Banners, WithItsSwitchOffABannerOnlyHides) {
  StartServices();
  Ads().LoadBanner(PositionADS::TopLeft, true, engine::kWhite);
  Step(2);
  Ads().ChangePositionBanner(PositionADS::BottomRight);
  EXPECT_THAT(CentreOf("Plate"), support::IsNear(engine::Vec2(1110, 34), 1));
  finger.Tap("Plate");
  EXPECT_TRUE(Ads().IsBannerClicked());
  EXPECT_EQ(events.Count("banner_click"), 1);

  Serve(R"({"banner_enabled": false})");
  // With the switch off the move is ignored, so the position stays BottomRight, and the later
  // display is ignored too. Hiding is the one call that still works.
  Ads().ChangePositionBanner(PositionADS::TopLeft);
  Ads().HideBanner();
  Ads().DisplayBanner();
  EXPECT_FALSE(FindElement("Banner card"));
  EXPECT_EQ(Ads().GetPositionBanner(), PositionADS::BottomRight);
}

TEST_F(Banners, AfterAFailureTheBannerComesBackClearAndTheRectangleHidden) {
  StartServices();
  Providers().mediation.load.FailAlways();
  Ads().LoadBanner(PositionADS::TopLeft, false, engine::kWhite);
  Ads().LoadMrec(PositionADS::CenterLeft, true);
  // The first reload comes about two seconds after the failure, so loading is allowed again just
  // before it.
  Run(1.9f);
  Providers().mediation.load.fails = nullptr;
  EXPECT_FALSE(Ads().IsMrecShowing());
  Run(0.3f);
  // The reloaded banner does not keep the white that the first call asked for.
  EXPECT_EQ(support::Element("Banner card/Plate").Get<engine::UiBox>()->style.color, engine::kClear);
  EXPECT_FALSE(FindElement("Rectangle card"));
  Ads().DisplayMRec();
  EXPECT_TRUE(FindElement("Rectangle card"));
}

TEST_F(Banners, EachKindReloadsFourTimesThroughItsOwnNetwork) {
  SDKConfigSetting::Required().UseAdmobMRec = true;
  StartServices(R"({"show_collap_ad": true})");
  // Only the banner's own unit fails here. A rectangle or collapsible banner sent through this
  // network by mistake would load, and its failures would be missing below. The error texts differ
  // too: "NoFill" from the mediation, "3" from the direct network.
  Providers().mediation.load.fails = [](std::string_view unit) {
    return unit == SDKConfigSetting::Required().BannerMaxAdUnitId;
  };
  Providers().directAds.load.FailAlways();
  Ads().LoadBanner(PositionADS::TopLeft, true, engine::kWhite);
  Ads().LoadMrec(PositionADS::Centered, true);
  Ads().LoadCollapsible(PositionADS::BottomCenter, true);
  Run(30);
  for (const char* event : {R"(banner_show_fail {"error":"NoFill"})", R"(mrec_show_fail {"error":"3"})",
                            R"(collapse_banner_show_fail {"error":"3"})"}) {
    // Five failures are the first load and its four reloads.
    EXPECT_THAT(events.To(), Contains(event).Times(5));
  }
}

TEST_F(Banners, TheCollapsibleOneNeedsAnEdge) {
  StartServices(R"({"show_collap_ad": true})");
  // CenterLeft touches neither the top nor the bottom, so the request ends without any event.
  Ads().LoadCollapsible(PositionADS::CenterLeft, true);
  Step(3);
  EXPECT_THAT(events.To(), IsEmpty());

  // Loaded with false, the banner is reported but stays off the screen until DisplayCollapsible.
  Ads().LoadCollapsible(PositionADS::TopCenter, false);
  Step(3);
  EXPECT_THAT(events.To(), Contains(R"(collapse_banner_show {"ads_network":"admob"})"));
  EXPECT_FALSE(FindElement("Banner card"));
  Ads().DisplayCollapsible();
  finger.Tap("Plate");
  EXPECT_TRUE(Ads().IsBannerClicked());
}

TEST_F(Banners, TheProcessWideSwitchSparesOnlyTheRewardedFormat) {
  StartServices();
  AdManager::AdsDisabled() = true;
  Ads().LoadBanner(PositionADS::TopLeft, true, engine::kWhite);
  Ads().LoadMrec(PositionADS::CenterLeft, true);
  Ads().LoadAndShowOnOpenAdsIfAvailable();
  Ads().LoadInters();
  Ads().LoadReward();
  Run(1);
  EXPECT_THAT(events.To(), testing::ElementsAre(R"(rewarded_ready {"ads_network":"house"})"));
}

}  // namespace
}  // namespace services
