#pragma once

#include "providers/local/local_providers.h"
#include "services/ads/ad_service.h"
#include "support/fingers.h"
#include "support/sent_events.h"

namespace support {

/// The services on the local providers, without a game. The interstitial units are "a" and "b", the rewarded one is
/// "r", and the interval is 30 s.
class ServicesTest : public EngineTest {
 protected:
  Finger finger{*this};
  SentEvents events{disk};

  ServicesTest() { MakeProviders(); }

  /// For a fresh engine.
  void MakeProviders();
  /// Lays a JSON object over the remote values.
  static void Serve(std::string_view values);
  /// Makes the services, and runs no frame.
  static void MakeServices();
  /// Makes them, lets them become ready, and forgets the events so far.
  void StartServices(std::string_view remoteValues = "{}");

  static providers::LocalProviders& Providers() { return engine::Shared<providers::LocalProviders>(); }
  static services::IAdService& Ads() { return *services::AdService::instance; }
  static bool IsCardShowing() { return Providers().stage.Card(); }
  /// Steps to the frame in which the full-screen card that was asked for has run out.
  void WatchCard();
};

}  // namespace support
