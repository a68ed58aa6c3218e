/*
 * Asks for permission, registers a channel for each topic and schedules the reminders, in that
 * order. The texts, topics and days come from NotificationSetting, which must be loaded first,
 * while a remote value can switch the whole sequence off.
 */
#include "services/store/notification_manager.h"

#include <fmt/format.h>

#include "foundation/tools/game_logger.h"
#include "foundation/tools/random_util.h"
#include "foundation/tools/split.h"
#include "foundation/tools/tool_utils.h"
#include "services/config/remote_config.h"

namespace services {
namespace {

using foundation::RandomUtil;
using providers::Outside;

// Being 64 bits wide, it makes the product with an int day count 64-bit as well.
constexpr int64_t kMinutesInADay = 1440;

/// "daily_gift" reads "Daily Gift".
std::string DisplayName(std::string_view topic) {
  std::vector<std::string> words;
  for (const std::string_view word : foundation::Split(topic, '_'))
    words.push_back(NotificationManager::FirstCharToUpper(word));
  return fmt::to_string(fmt::join(words, " "));
}

}  // namespace

engine::Routine NotificationManager::RegisterChannels() {
  // Tested before the permission request, so a player is not asked while reminders are switched
  // off.
  if (!RemoteConfig().GetBool(RemoteKeys().KeyRemindNotificationEnabled)) co_return;
  const bool allowed = co_await Outside().notifications.RequestPermission();
  if (!allowed) co_return;

  for (const std::string& topic : NotificationSetting::Required().TopicRegister) {
    const std::string name = DisplayName(topic);
    Outside().notifications.RegisterChannel({topic, name, name + " notifications"});
  }
  ScheduleAllNotifications();
}

void NotificationManager::ScheduleAllNotifications() {
  // Clearing first keeps repeated runs from piling up duplicates of the same reminders.
  Outside().notifications.CancelAllScheduled();
  for (const int days : NotificationSetting::Required().DayRemindNotification)
    ScheduleNotification(days * kMinutesInADay);
}

void NotificationManager::ScheduleNotification(int64_t minutes) {
  const NotificationSetting& setting = NotificationSetting::Required();
  // There must be something to pick from in both lists before a random item is taken.
  if (setting.TitleNotificationRemind.empty() || setting.BodyNotificationRemind.empty()) {
    return foundation::GameLogger::LogError("A reminder needs at least one title and one body.");
  }
  // The channel "general" is in the default TopicRegister; a settings file that replaces that list
  // has to keep it. Title and body are drawn separately, so any title can meet any body, and the
  // choice is made now, not when the reminder fires. A day count of 3 arrives as 4320 minutes and
  // fires 259200 seconds from now.
  Outside().notifications.Schedule(
      {.channel = "general",
       .title = RandomUtil::GetRandomItem(setting.TitleNotificationRemind),
       .body = RandomUtil::GetRandomItem(setting.BodyNotificationRemind),
       .smallIcon = "icon_notification_small",
       .largeIcon = "icon_notification_large",
       .fireTime = foundation::ToolUtils::GetCurrentUnixTimestampSeconds() + minutes * 60});
}

std::string NotificationManager::FirstCharToUpper(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
  // beyond ASCII can have as plain char.
  if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

}  // namespace services
