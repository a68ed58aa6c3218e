/*
 * Builds the providers and services that a service test runs on. The order matters: providers come
 * first, then the remote values served through them, then the services, and only then the start of
 * the ads.
 */
#include "support/services_test.h"

#include "content/panels/house_cards.h"
#include "services/ads/resume_ads_service.h"
#include "services/analytics/firebase_service.h"
#include "services/analytics/mmp_service.h"
#include "services/config/settings_records.h"

namespace support {

void ServicesTest::MakeProviders() {
  services::LoadSettingsRecords();
  engine::Share<providers::LocalProviders>(content::HouseCards());
  Serve(R"({"list_interstitial_id": ["a", "b"], "list_rewarded_id": ["r"], "ads_interval": 30})");
}

void ServicesTest::Serve(std::string_view values) {
  Providers().remoteValues.Serve(engine::JsonNode::Parse(values, "the test's remote values"));
}

void ServicesTest::MakeServices() {
  Make<services::FirebaseService>();
  Make<services::MMPService>();
  Make<services::AdService>();
  Make<services::ResumeAdsService>();
}

void ServicesTest::StartServices(std::string_view remoteValues) {
  Serve(remoteValues);
  MakeServices();
  Ads().InitAdService();
  Run(0.2f);
  // Start-up has had 12 frames at the default frame time; its events are dropped so that a test
  // sees just its own.
  events.Clear();
}

void ServicesTest::WatchCard() {
  // Without this first wait, a card that is not up yet would pass for one that has run out.
  ASSERT_TRUE(RunUntil(IsCardShowing, 1));
  ASSERT_TRUE(RunUntil(std::not_fn(IsCardShowing)));
}

}  // namespace support
