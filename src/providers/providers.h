#pragma once

#include "engine/core/shared.h"
#include "providers/ad_mediation.h"
#include "providers/analytics.h"
#include "providers/attribution.h"
#include "providers/consent.h"
#include "providers/direct_ads.h"
#include "providers/notifications.h"
#include "providers/remote_values.h"
#include "providers/store.h"

namespace providers {

/// Every outside service. Hand one to the engine with `engine::Share` before the first scene; a real back end plugs in
/// here. No provider answers from inside the call that asked.
struct Providers {
  AdMediation& mediation;
  DirectAds& directAds;
  Consent& consent;
  Analytics& analytics;
  Attribution& attribution;
  Statistics& statistics;
  RemoteValues& remoteValues;
  Store& store;
  Notifications& notifications;
};

inline const Providers& Outside() { return engine::Shared<Providers>(); }

}  // namespace providers
