/*
 * Plays whole rounds out on the track and back: fetching, earning, selling, stealing, dying and
 * reviving. The pilot supplies the moves, while waves either come by themselves or are sent by the
 * test at a chosen moment. Amounts are read from the save just before each step, so the checks are
 * on differences and not on fixed prices.
 */
#include "game/panels/dead_ui.h"
#include "game/spawners/varorad_spawner.h"
#include "support/play_test.h"

namespace {

using catalog::BrainrotRarity;
using support::IsNear;
using support::ShelterZ;

using Round = support::PlayTest;

// True while some wave is less than one unit from z along the track; height and sideways distance
// do not count.
bool IsWaveOver(float z) {
  const auto isOver = [z](const auto& wave) { return std::abs(wave->Position().z - z) < 1; };
  return std::ranges::any_of(game::VaroradSpawner::Global->tsunamis, isOver);
}

TEST_F(Round, FetchesEarnsSellsStealsAndBuildsAndFindsItAllAtTheNextStart) {
  Play({.record = support::TrainedPlayer(100'000)});
  pilot.thumbs.LookAlong(engine::kRight);
  ASSERT_TRUE(pilot.Take(BrainrotRarity::Uncommon));
  EXPECT_TRUE(support::FindElement("Drop"));
  ASSERT_TRUE(RunUntil([&] { return IsWaveOver(pilot.Position().z); }, 30));
  ASSERT_TRUE(pilot.GoHome());
  EXPECT_FALSE(support::FindElement("Drop"));

  pilot.Place();
  const int64_t income = Slot(0).Brainrot()->brainrotSo->income;
  foundation::Money gold = Save().GetGold();
  Run(10);
  pilot.Collect();
  // At least ten seconds of income. The walk to collect it earns a little more, so an exact sum
  // would fail.
  EXPECT_GE(Save().GetGold(), gold + 10 * income);

  pilot.GoToSlot(0);
  gold = Save().GetGold();
  pilot.Sell(0);
  // A sale pays three times the income: a brainrot that earns 50 sells for 150.
  EXPECT_EQ(Save().GetGold(), gold + 3 * income);

  game::WarehouseSlot& theirs = *RivalBase().Slots()[0];
  // Taken as a copy beforehand, because the slot is empty after the theft.
  const std::string loot = theirs.Brainrot()->brainrotSo->id;
  pilot.GoToPlaza(theirs.Object().Position().x);
  pilot.RunTo(theirs.Object().Position());
  Tap("Interact");
  WatchAd();
  EXPECT_EQ(Toast(), "Steal Success!");
  EXPECT_EQ(RivalBase().BaseData().GetItemAt(0), "");
  pilot.GoHome();
  pilot.Place();

  pilot.BuySlot();
  pilot.BuySlot();
  // Read again after both purchases, as this is the sum the next start must show.
  gold = Save().GetGold();

  PlayAgain();
  EXPECT_EQ(Save().GetGold(), gold);
  EXPECT_EQ(Slot(0).Brainrot()->brainrotSo->id, loot);
  EXPECT_TRUE(Slot(11).Object().ActiveInScene());
  EXPECT_FALSE(Slot(12).Object().ActiveInScene());
}

TEST_F(Round, DeathDropsTheBrainrotAndTheBaseOrAnAdvertisementRevives) {
  PlayInPeace();
  ASSERT_TRUE(pilot.Take(BrainrotRarity::Uncommon));
  const engine::Ref<game::BrainrotControl> carried = Control().BrInHand();
  pilot.RunTo({0, 0, -115});
  SendWave();
  ASSERT_TRUE(RunUntil(IsOpen<game::DeadUI>));
  // Gives the dropped brainrot time to come to rest on the ground.
  Run(1);
  EXPECT_EQ(carried->GetState(), game::BrainrotState::World);
  EXPECT_NEAR(carried->Object().Position().y, 0, 0.1f);
  EXPECT_EQ(events.Count("checkpoint_2"), 1);

  Tap("DeadUI/Checkpoint");
  SkipAd();
  // A skipped advertisement must leave the player dead, with the same button still there to try
  // again.
  EXPECT_TRUE(Control().IsWaveHit);
  Tap("DeadUI/Checkpoint");
  WatchAd();
  EXPECT_FALSE(Control().IsWaveHit);
  EXPECT_NEAR(pilot.Position().z, ShelterZ(2), 0.1f);

  // The second death takes the other way out, which ends at the base and not at the shelter.
  ASSERT_TRUE(pilot.RunTo({0, 0, -115}));
  SendWave();
  pilot.Revive();
  EXPECT_THAT(pilot.Position(), IsNear(pilot.Base().SpawnPosition(), 0.2f));
  EXPECT_TRUE(pilot.RunTo(kOnThePlaza));
}

// With no steering back, as a person would do it.
TEST_F(Round, TheFastestRunnerStopsInAShelterByLettingGoAnywhereInAFifthOfASecond) {
  foundation::SaveData record = support::TrainedPlayer();
  record.playerData.lvSpeed = 225;
  PlayInPeace(record);
  // The distances below rest on this speed: at 40 units a second, 8 units are the fifth of a
  // second.
  ASSERT_GE(pilot.Speed(), 40);
  const float shelter = ShelterZ(4);
  for (const float fps : {30, 60}) {
    frameTime = 1 / fps;
    for (const float early : {8, 4, 0}) {
      Teleport({0, 0, shelter + 50});
      pilot.thumbs.Push(-engine::kForward);
      // The player runs towards smaller z, so "early" is the distance still to go when the stick
      // is let go. At 30 frames a second one frame covers about 1.3 units, which may come off that
      // distance.
      ASSERT_TRUE(RunUntil([&] { return pilot.Position().z < shelter + early; }));
      pilot.thumbs.LetGo();
      Run(0.5f);
      SendWave();
      Run(1);
      ASSERT_FALSE(Control().IsWaveHit) << early << " before the middle, at " << fps << " frames a second";
      // A wave left over could hit the player in the next pass.
      game::VaroradSpawner::Global->tsunamis.back()->Destroy();
    }
  }
}

}  // namespace
