/*
 * Checks the update prompt, the review prompt and the reminders by what the local providers
 * record. Each test scripts the store, the device or the settings first, lets a few frames pass
 * for the services' tasks, then reads the store events, the logged errors or the scheduled
 * reminders.
 */
#include "foundation/tools/tool_utils.h"
#include "services/config/settings_records.h"
#include "services/store/in_app_review_service.h"
#include "services/store/in_app_update_service.h"
#include "services/store/notification_manager.h"
#include "support/services_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreServices : public support::ServicesTest {
 protected:
  std::vector<std::string> PromptsFor(const providers::Store::UpdateInfo& update) {
    // Cleared here so that several calls in one test each report only their own prompts.
    events.Clear();
    Providers().store.offeredUpdate = update;
    support::Make<InAppUpdateService>();
    Step(5);
    return events.To("store");
  }

  void RegisterChannels() {
    engine::StartTask(engine::CreateObject("Reminders"), NotificationManager::RegisterChannels());
    Step(3);
  }
};

TEST_F(StoreServices, AnUpdateStartsByItsPriorityAndOnlyOnAndroid) {
  EXPECT_THAT(PromptsFor({.available = true}), IsEmpty());
  // Until this entry exists the device does not count as Android, so the same kind of offer
  // prompted nothing above.
  engine::CurrentDevice().androidFields = {{"any.field", 1}};
  EXPECT_THAT(PromptsFor({.available = true, .priority = 3}), ElementsAre("flexible_update"));
  EXPECT_THAT(PromptsFor({.available = true, .priority = 4}), ElementsAre("immediate_update"));
  EXPECT_THAT(PromptsFor({.priority = 5}), IsEmpty());
  // An error code wins over the offer that comes with it: no prompt, one logged error.
  EXPECT_THAT(PromptsFor({.errorCode = "Busy", .available = true}), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Check update error Busy")));
}

TEST_F(StoreServices, TheReviewPromptShowsOnceInARun) {
  support::Make<InAppReviewService>();
  int refusals = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    InAppReviewService::instance->RateAndReview([&] { ++refusals; });
    // These frames let the store answer. The first attempt is refused, the second prompts and the
    // third is refused again.
    Step(3);
  }
  EXPECT_THAT(events.To("store"), ElementsAre("review"));
  EXPECT_EQ(refusals, 2) << "one before the store answered, and one after the prompt";
}

TEST_F(StoreServices, RemindersReplaceTheEarlierOnes) {
  StartServices();
  NotificationSetting::Required().TopicRegister = {"daily_gift"};
  NotificationManager::ScheduleNotification(5);
  RegisterChannels();
  EXPECT_THAT(Providers().notifications.channels,
              ElementsAre(FieldsAre("daily_gift", "Daily Gift", "Daily Gift notifications")));

  std::vector<int64_t> minutes;
  for (const auto& reminder : Providers().notifications.scheduled) {
    // Whole minutes from now: 1,440, 4,320 and 10,080 are one, three and seven days. The match is
    // exact, so any extra reminder left from the earlier call would fail it.
    minutes.push_back((reminder.fireTime - foundation::ToolUtils::GetCurrentUnixTimestampSeconds()) / 60);
  }
  EXPECT_THAT(minutes, ElementsAre(1'440, 4'320, 10'080));
}

TEST_F(StoreServices, NoReminderIsScheduledWithoutTheSwitchThePermissionOrATitle) {
  StartServices(R"({"remind_notification": false})");
  RegisterChannels();

  Serve(R"({"remind_notification": true})");
  Providers().notifications.permission.FailAlways();
  RegisterChannels();

  NotificationSetting::Required().TitleNotificationRemind.clear();
  NotificationManager::ScheduleNotification(5);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_THAT(Providers().notifications.scheduled, IsEmpty());
}

}  // namespace
}  // namespace services
