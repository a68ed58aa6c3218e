#pragma once

#include <string>

#include "engine/core/routine.h"

namespace services {

/// Reminders to come back to the game, as `NotificationSetting` describes them.
class NotificationManager {
 public:
  /// If the remote switch and the player allow it, registers the channels and schedules the reminders.
  static engine::Routine RegisterChannels();
  /// Replaces those scheduled earlier.
  static void ScheduleAllNotifications();
  static void ScheduleNotification(int64_t minutes);

  static std::string FirstCharToUpper(std::string_view text);
};

}  // namespace services
