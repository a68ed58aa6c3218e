#pragma once

#include "providers/consent.h"
#include "providers/local/house_card.h"
#include "providers/local/local_remote_values.h"

namespace providers {

/// Shows its form when the remote values ask for one, and remembers the answer in the preferences.
class LocalConsent : public Consent {
 public:
  Script update;

  LocalConsent(engine::Prefab form, const LocalRemoteValues& remote) : form_(std::move(form)), remote_(remote) {}

  Request<Error> Update(bool underAgeOfConsent) override;
  Request<Error> ShowFormIfRequired() override;
  bool Refused() const override;

 private:
  engine::Prefab form_;
  const LocalRemoteValues& remote_;
};

}  // namespace providers
