/*
 * Lets the bots play for half an hour of game time at two frame rates and checks that each brings
 * something home, sits out a wave and never gets stuck. After each step a Watch per bot compares
 * the bot with its state one frame earlier and adds to its counts, while MakeRoomAt keeps the
 * bases from filling up.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/bots/bot_avoid_wave_state.h"
#include "game/bots/bot_control.h"
#include "game/spawners/varorad_spawner.h"
#include "support/play_test.h"

namespace {

/// What one bot has done while it was watched.
struct Watch {
  game::BotControl& bot;
  int broughtHome = 0;
  int wavesSatOut = 0;
  double longestStall = 0;

  void Look() {
    const engine::Vec3 here = bot.Object().Position();
    // A stall is time spent pushing without getting more than 2 units away from one place.
    // Standing still on purpose starts the clock anew, and so does leaving that circle.
    if (bot.Move == engine::Vec2(0) || glm::distance(here, stallPlace) > 2) {
      stallPlace = here;
      stallStart = engine::Time().now;
    }
    longestStall = std::max(longestStall, engine::Time().now - stallStart);

    // The exchange stores the present state and yields that of the last look, so this is true only
    // in the frame where the load goes. A load lost to a wave is not counted below.
    const bool letGo = std::exchange(wasCarrying, bot.GetCarry()) && !bot.GetCarry();
    broughtHome += letGo && !bot.IsWaveHit;

    const auto isOverhead = [&](const auto& wave) { return std::abs(wave->Position().z - here.z) < 1; };
    const bool isCovered = bot.FSM.IsCurrentState<game::BotAvoidWaveState>() &&
                           std::ranges::any_of(game::VaroradSpawner::Global->tsunamis, isOverhead);
    // Counts the moment the cover begins, so a wave that stays overhead for many frames adds one.
    wavesSatOut += !std::exchange(wasCovered, isCovered) && isCovered;
  }

  engine::Vec3 stallPlace{0};
  double stallStart = 0;
  bool wasCarrying = false, wasCovered = false;
};

/// A bot with a full base stays at home, so the test does what a thieving player would.
void MakeRoomAt(game::WarehouseControl& base) {
  if (!base.BaseData().IsFull()) return;
  // The base is full here, so whichever slot is drawn holds a brainrot.
  game::BrainrotControl& loot = *base.Slots()[engine::Random().Index(base.BaseData().MaxSlots())]->Brainrot();
  loot.PutInHand(nullptr);
  loot.DropToWorld();
}

class Bots : public support::PlayTest, public testing::WithParamInterface<int> {};

// The player's base has all its floors, so that its ladders and ramps are in the bots' way.
TEST_P(Bots, AllBringBrainrotsHomeShelterAndNeverStickInHalfAnHour) {
  frameTime = 1.0f / GetParam();
  Play({.record = support::Owner({}, 30), .remoteValues = R"({"show_ads_break": false})"});
  std::vector<Watch> watches;
  for (game::BotControl* bot : engine::CurrentScene().FindAll<game::BotControl>()) watches.push_back({*bot});
  ASSERT_EQ(watches.size(), 5);

  // The loop goes by game time, so 60 frames a second take twice as many steps as 30.
  while (engine::Time().now < 30 * 60) {
    Step();
    for (Watch& watch : watches) {
      watch.Look();
      MakeRoomAt(*watch.bot.Warehouse);
    }
  }
  for (const Watch& watch : watches) {
    SCOPED_TRACE(watch.bot.nameTxt->GetText());
    EXPECT_GT(watch.broughtHome, 0);
    EXPECT_GT(watch.wavesSatOut, 0);
    EXPECT_LT(watch.longestStall, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Bots, testing::Values(30, 60), testing::PrintToStringParamName());

}  // namespace
