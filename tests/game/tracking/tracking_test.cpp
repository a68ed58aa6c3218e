/*
 * Calls the tracking functions and compares the exact event names that reach the analytics log and
 * the attribution log. The fixture starts the services, and most checks need no running game; only
 * the play-time test lets time pass, with a save manager and a TrackingLevel of its own.
 */
#include "foundation/save/save_data_manager.h"
#include "game/tracking/game_tracking_service.h"
#include "game/tracking/master_tracking.h"
#include "game/tracking/tracking_level.h"
#include "support/services_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Tracking : public support::ServicesTest {
 protected:
  Tracking() { StartServices(); }

  // Members are initialised before the constructor's body runs, so this reference is taken before
  // the services start.
  const MasterTracking& tracking = MasterTracking::Global();
};

TEST_F(Tracking, CutsANameAtFortyCharactersBeforeItCleansIt) {
  tracking.Log("Buy Speed 10!");
  // The prefix catch_brainrot_ has 15 characters, which leaves 25 for the name. They end at "Död",
  // counted with its spaces and by characters, not bytes; only then do the spaces go.
  tracking.CatchBrainrot("Él Grandé Caffè Señor Dödö Maximus");
  tracking.Log("bad\xff byte");
  EXPECT_THAT(events.To(),
              ElementsAre("buyspeed10", "user_catch_brainrot", "catch_brainrot_élgrandécaffèseñordöd", "badbyte"));
}

TEST_F(Tracking, NamesTheZoneOfADeathAndTheNearestTenOfASpeed) {
  // A border belongs to the farther zone: -48.9 is still common and -49 already uncommon. A
  // position that is not a number counts as common.
  for (const float z : {-48.9f, -49.0f, -761.0f, -900.0f, std::nanf("")}) tracking.Dead(z);
  // Halves go to the even ten, so 25 gives 20 and 35 gives 40. The result stays between 10 and
  // 100, as 5 and 150 show.
  for (const int speed : {5, 18, 25, 35, 150}) tracking.UserSpeed(speed);
  EXPECT_THAT(events.To(),
              ElementsAre("dead_common", "dead_uncommon", "dead_cosmic", "dead_secret", "dead_common", "user_speed_10",
                          "user_speed_20", "user_speed_20", "user_speed_40", "user_speed_100"));
}

TEST_F(Tracking, ALevelWinsTheOneBeforeUpToEachServicesLimit) {
  // Starting level 101 reports a win of 100. The first log stops after level 100 and the
  // attribution log after 200; level 1 has none before it to win.
  for (const int level : {1, 100, 101, 102, 201, 202}) tracking.StartLevel(level);
  GameTrackingService::Instance().WinLevel(7);
  EXPECT_THAT(events.To(),
              ElementsAre("start_level_001", "start_level_100", "win_level_099", "win_level_100", "win_level_7"));
  EXPECT_THAT(events.To("attribution"), ElementsAre("completed_level_099", "completed_level_100", "completed_level_101",
                                                    "completed_level_200", "completed_level_7"));
}

TEST_F(Tracking, TheFirstOpenIsReportedOnceForEachVersion) {
  for (const char* version : {"1.0", "1.0", "1.1"}) {
    engine::CurrentDevice().applicationVersion = version;
    tracking.FirstOpenCustom();
  }
  EXPECT_THAT(events.To(),
              ElementsAre(R"(first_open_custom {"version":"1.0"})", R"(first_open_custom {"version":"1.1"})"));
}

TEST_F(Tracking, PlayTimeIsALevelAMinuteAndThenOneEveryFive) {
  // A reference into the save, so it follows the level as time passes.
  const int& level = support::Make<foundation::SaveDataManager>().GetSaveData().level;
  support::Make<TrackingLevel>();
  frameTime = 0.1f;
  Step();
  EXPECT_THAT(events.To(), ElementsAre("start_level_001"));
  Run(605);
  // The save already holds the level that starts next. After ten minutes that is 12, and it starts
  // five minutes later, at 900 s: not yet at 895, but by 905.
  EXPECT_EQ(level, 12);
  Run(290);
  EXPECT_EQ(events.Count("start_level_012"), 0);
  Run(10);
  EXPECT_EQ(events.Count("start_level_012"), 1);
}

}  // namespace
}  // namespace game
