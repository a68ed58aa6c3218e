/*
 * Plays the game from three kinds of record at 30 and 60 frames a second and checks how fast a
 * player gets on. A robot plays whole rounds and keeps a diary, while the other tests send the
 * pilot for one brainrot of a given rarity.
 */
#include "engine/core/time.h"
#include "support/play_test.h"
#include "support/robot.h"

namespace {

using catalog::BrainrotRarity;

constexpr double kMinute = 60;
constexpr const char* kNoAdvertisements = R"({"inters_enabled": false, "show_ads_break": false})";

/// On the phones that run at 30 frames a second, and on those that run at 60.
class Pace : public support::PlayTest, public testing::WithParamInterface<int> {
 protected:
  Pace() { frameTime = 1.0f / static_cast<float>(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Phones, Pace, testing::Values(30, 60));

TEST_P(Pace, AGreedyPlayerReachesANewZoneEveryFewMinutesAndIsRebornWithinHalfAnHour) {
  Play({.remoteValues = kNoAdvertisements});
  support::Robot robot(*this);
  while (robot.diary.rebirths.empty() && engine::Time().now < 30 * kMinute) robot.PlayRound();

  const auto& [tutorial, broughtHome, rebirths, deaths] = robot.diary;
  // An unfinished tutorial leaves the optional empty, which fails here too.
  EXPECT_THAT(tutorial, testing::Optional(testing::Lt(2 * kMinute)));
  // Exactly one rebirth, neither before 15 minutes nor after 30.
  EXPECT_THAT(rebirths, testing::ElementsAre(testing::AllOf(testing::Gt(15 * kMinute), testing::Lt(30 * kMinute))));
  EXPECT_EQ(deaths, 0);
  EXPECT_LT(broughtHome.at(BrainrotRarity::Rare), 6 * kMinute);
  EXPECT_GT(broughtHome.at(BrainrotRarity::Legendary), 6 * kMinute);
  EXPECT_FALSE(broughtHome.contains(BrainrotRarity::Secret));
}

TEST_P(Pace, ANewPlayerWithPerfectTimingCannotWalkToTheFarZones) {
  Play({.record = support::TrainedPlayer(), .remoteValues = kNoAdvertisements});
  // Five minutes of waiting for a gap, so that the failure is not for want of patience.
  pilot.patience = 5 * kMinute;
  EXPECT_FALSE(pilot.Take(BrainrotRarity::Legendary));
  // The player did get as far as the zone before the legendary one.
  EXPECT_EQ(TextOf("Zone name"), "Epic");
}

TEST_P(Pace, ALateGameRecordFetchesACelestial) {
  foundation::SaveData record = support::TrainedPlayer();
  record.playerData.lvSpeed = 200;
  record.playerData.lvJump = 10;
  Play({.record = record, .remoteValues = kNoAdvertisements});
  pilot.patience = 300;
  ASSERT_TRUE(pilot.Take(BrainrotRarity::Celestial));
  ASSERT_TRUE(pilot.GoHome());
  pilot.Place();
  EXPECT_EQ(Slot(0).Brainrot()->brainrotSo->rarity, BrainrotRarity::Celestial);
}

}  // namespace
