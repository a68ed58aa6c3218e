/*
 * Follows events and revenue from the services to the three receivers: analytics, attribution and
 * statistics. It also checks how the remote defaults are built and what is left of them when the
 * start-up fails. Settings and failure scripts are put in place before the services start, because
 * the checks and the fetch run from there.
 */
#include "services/analytics/ad_tracking_service.h"
#include "services/analytics/firebase_service.h"
#include "services/analytics/mmp_service.h"
#include "services/config/remote_config.h"
#include "support/services_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Analytics = support::ServicesTest;

TEST_F(Analytics, PushesTheFixedDefaultsInOrderAndThenTheGamesOwn) {
  RemoteConfigSetting::Required() = {.RewardedMaxAdIds = {"x", "y"}, .GameConfig = {{"extra", "5"}}};
  std::string pushed;
  for (const auto& [key, value] : FirebaseService::RemoteConfigDefaults()) {
    // The values are variants of several types; the generic lambda prints each in its own form, so
    // the order and the text of all defaults can be compared at once.
    pushed += key + '=' + std::visit([](const auto& each) { return fmt::to_string(each); }, value) + ' ';
  }
  EXPECT_EQ(pushed,
            "banner_enabled=true show_collap_ad=false show_mrec_max=false inters_enabled=true rewarded_enabled=true "
            "resume_ads=true ads_interval=30 collapsible_reload_time=30 min_fps_inters=0 rating_popup=true "
            "show_open_ads=true show_open_ads_first_open=false remind_notification=true show_open_ads_resume=true "
            R"(list_interstitial_id=[] list_rewarded_id=["x","y"] extra=5 )");
}

TEST_F(Analytics, DropsEventsUntilTheCheckHasPassedAndIsAvailableAfterTheFetch) {
  // The slow fetch separates two moments: at 0.5 s the check has passed and events go out, but the
  // service counts as available only once the fetch is over, here by 1.2 s.
  Providers().remoteValues.fetch.delay = 1;
  MakeServices();
  FirebaseService::instance->LogEvent("early", {});
  Run(0.5f);
  // The list is read as name and value in turn. True is sent as the text "True", a name with an
  // empty value is left out, and so is the last name, which has no partner.
  FirebaseService::instance->LogEvent("typed", {"b", true, "i", 3, "f", 0.5f, "none", {}, "t", "x", "unpaired"});
  EXPECT_THAT(events.To(), ElementsAre(R"(typed {"b":"True","i":3,"f":0.5,"t":"x"})"));
  EXPECT_FALSE(FirebaseService::instance->IsAvailable());
  Run(0.7f);
  EXPECT_TRUE(FirebaseService::instance->IsAvailable());
}

TEST_F(Analytics, AFailedCheckLeavesTheDefaultsAndSendsNothing) {
  Providers().analytics.check.FailAlways();
  // The served false never arrives, since no fetch follows a failed check; the default true is
  // what the last line reads.
  StartServices(R"({"banner_enabled": false})");
  FirebaseService::instance->LogEvent("lost", {});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not resolve all Firebase dependencies: Unavailable")));
  EXPECT_THAT(events.To(), IsEmpty());
  EXPECT_TRUE(RemoteConfig().GetBool("banner_enabled"));
}

TEST_F(Analytics, AKeyWithTwoDefaultsStopsTheStartUp) {
  // This key is already among the fixed defaults. The clash leaves no defaults in place at all, so
  // even "banner_enabled", normally true, reads as false.
  RemoteConfigSetting::Required().GameConfig = {{"ads_interval", "1"}};
  StartServices();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ads_interval")));
  EXPECT_FALSE(FirebaseService::instance->IsAvailable());
  EXPECT_FALSE(RemoteConfig().GetBool("banner_enabled"));
}

TEST_F(Analytics, WithoutAttributionEventsAreLostButRevenueStillReachesTheStatistics) {
  Providers().attribution.start.FailAlways();
  StartServices();
  MMPService::instance->LogEvent("lost", {});
  // The expected types are 2, 1, 0 and 2: case does not matter, and the word "reward" does not
  // make a banner a rewarded format.
  for (const char* format : {"RECTANGLE", "Rewarded_Video", "INTER", "reward banner"}) {
    AdTrackingService::Instance().AdRevenuePaidEvent({"u", "n", format, 0.5});
  }
  EXPECT_THAT(events.To("attribution"), IsEmpty());
  EXPECT_THAT(events.To("statistics"),
              ElementsAre(R"(ad {"type":2,"network":"n","unit":"u","revenue":0.5})", HasSubstr(R"("type":1)"),
                          HasSubstr(R"("type":0)"), HasSubstr(R"("type":2)")));
}

TEST_F(Analytics, TheDirectNetworksRevenueIsInDollarsAndCountsAsABanners) {
  StartServices();
  // The amount comes in millionths, so 1500 is reported as 1500 / 1,000,000 = 0.0015.
  AdTrackingService::Instance().OpenAdPaidEvent({1'500, "EUR"}, {"source", "id"});
  EXPECT_THAT(events.To(),
              ElementsAre(R"(ad_impression {"ad_platform":"Admob","ad_source":"source","ad_unit_name":"id",)"
                          R"("ad_format":"Open Ads","currency":"USD","value":0.0015})"));
  EXPECT_THAT(events.To("attribution"),
              ElementsAre(R"(ad_revenue {"network":"Admob","mediator":1,"currency":"USD","amount":0.0015})"));
  EXPECT_THAT(events.To("statistics"), ElementsAre(R"(ad {"type":2,"network":"Admob","unit":"id","revenue":0.0015})"));
}

}  // namespace
}  // namespace services
