#pragma once

#include "providers/local/local_consent.h"
#include "providers/local/local_direct_ads.h"
#include "providers/local/local_mediation.h"
#include "providers/local/local_notifications.h"
#include "providers/local/local_reporting.h"
#include "providers/local/local_store.h"
#include "providers/providers.h"

namespace providers {

/// The on-device stand-ins for every outside service. Make them with `engine::Share`; they offer themselves as the
/// engine's `Providers`.
struct LocalProviders {
  /// An empty path means the shipped remote values.
  explicit LocalProviders(const HouseCardPrefabs& cards, const std::filesystem::path& remoteValuesFile = {})
      : stage(engine::Share<FullScreenStage>(cards.fullScreen)),
        remoteValues(remoteValuesFile),
        mediation(cards, stage),
        directAds(cards, stage),
        consent(cards.consentForm, remoteValues) {
    engine::Share<Providers>(Providers{mediation, directAds, consent, analytics, attribution, statistics, remoteValues,
                                       store, notifications});
  }

  FullScreenStage& stage;
  EventLog log;
  LocalRemoteValues remoteValues;
  LocalMediation mediation;
  LocalDirectAds directAds;
  LocalConsent consent;
  LocalAnalytics analytics{log};
  LocalAttribution attribution{log};
  LocalStatistics statistics{log};
  LocalStore store{log};
  LocalNotifications notifications;
};

}  // namespace providers
