#pragma once

#include <string>

#include "providers/request.h"

namespace providers {

/// Messages that the device shows while the game is closed.
class Notifications {
 public:
  /// Of default importance.
  struct Channel {
    std::string id, name, description;
  };
  struct Notification {
    std::string channel, title, body, smallIcon, largeIcon;
    int64_t fireTime = 0;  ///< Seconds since 1970-01-01 UTC.
  };

  virtual ~Notifications() = default;

  /// Answers whether the player allows them.
  virtual Request<bool> RequestPermission() = 0;
  virtual void RegisterChannel(const Channel& channel) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void Schedule(const Notification& notification) = 0;
};

}  // namespace providers
