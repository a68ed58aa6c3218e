#pragma once

#include <string>

#include "providers/request.h"

namespace providers {

/// Asks the player, where the law wants it, whether advertisements may be personalised.
class Consent {
 public:
  /// What went wrong, if anything.
  using Error = std::optional<std::string>;

  virtual ~Consent() = default;

  virtual Request<Error> Update(bool underAgeOfConsent) = 0;
  /// Answers when the form is dismissed, or was not needed.
  virtual Request<Error> ShowFormIfRequired() = 0;
  /// True only when the player has said no.
  virtual bool Refused() const = 0;
};

}  // namespace providers
