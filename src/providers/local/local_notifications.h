#pragma once

#include "providers/local/script.h"
#include "providers/notifications.h"

namespace providers {

/// Keeps what it is given; a desktop has nothing that would show it later.
class LocalNotifications : public Notifications {
 public:
  Script permission;
  std::vector<Channel> channels;
  std::vector<Notification> scheduled;

  Request<bool> RequestPermission() override { return AnswerLater(permission, !permission.Fails()); }
  void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
  void CancelAllScheduled() override { scheduled.clear(); }
  void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
};

}  // namespace providers
