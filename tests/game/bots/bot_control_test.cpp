/*
 * Puts a bot into a chosen state at a chosen place, lets frames run and checks which state it has
 * moved to and where it stands. Put and Decoy arrange a scene, Step and Run advance it, and State
 * and BotPosition read the result. Bots find waves through the spawner's shared tsunamis list, so
 * a test controls what a bot sees by adding to that list, moving its objects or clearing it. The
 * way out leads towards smaller z and the way home towards larger z, which decides the sign of
 * each offset.
 */
#include "game/bots/bot_control.h"

#include "content/world/course_plan.h"
#include "game/bots/bot_abilities.h"
#include "game/bots/bot_avoid_wave_state.h"
#include "game/bots/simple_checkpoint.h"
#include "game/spawners/varorad_spawner.h"
#include "support/play_test.h"

namespace {

using engine::kForward;
using engine::Vec3;
using game::BotAvoidWaveState;
using game::BotCarryToBaseState;
using game::BotGetBrainrotState;
using game::BotPatrolState;
using game::SimpleCheckpoint;
using support::IsNear;
using support::ShelterZ;

class BotRules : public support::PlayTest {
 protected:
  engine::Ref<game::BotControl> bot;

  // The scene holds five bots, as a test below asserts. Find picks one of them, and most tests
  // follow that one alone.
  BotRules() {
    PlayInPeace();
    bot = engine::CurrentScene().Find<game::BotControl>();
  }

  Vec3 BotPosition() const { return bot->Object().Position(); }
  std::string_view State() const { return bot->FSM.CurrentStateName(); }

  // Moves the bot before it changes the state, because entering a state can already act on the
  // position. A flight without checkpoints, for example, has sent the bot home by the time this
  // returns.
  template <class State>
  void Put(Vec3 place) {
    bot->Mover().SetPosition(place);
    bot->FSM.ChangeState<State>();
  }

  /// A wave that the bots can see, but that neither moves nor hits.
  static engine::SceneObject& Decoy(Vec3 place) {
    // The object gets no component of its own and is merely entered in the spawner's list. The
    // returned reference lets a test move or destroy the wave later.
    return *game::VaroradSpawner::Global->tsunamis.emplace_back(engine::CreateObject("Decoy", place));
  }
};

TEST_F(BotRules, OnlyANearOncomingWaveOnTheWayOutStartsAFlight) {
  const Vec3 place{0, 0, -100};
  const float wary = bot->waveDetectionDistance;
  // At z = -105 the wave is five units farther out than the bot at -100, yet a bot on patrol does
  // not flee from it.
  engine::SceneObject& wave = Decoy(place - kForward * 5.0f);
  Put<BotPatrolState>(place);
  Step();
  EXPECT_EQ(State(), "BotPatrolState");

  // A negative distance puts the wave on the home side, so -5 means z = -95, a wave that has
  // already gone by. The other two cases lie one unit beyond and one unit within the detection
  // distance.
  const struct {
    float ahead;
    const char* state;
  } cases[] = {{-5, "BotGetBrainrotState"}, {wary + 1, "BotGetBrainrotState"}, {wary - 1, "BotAvoidWaveState"}};
  for (const auto& [ahead, state] : cases) {
    wave.SetPosition(place - kForward * ahead);
    // Place and state are set again for each case, since the step before has moved the bot and may
    // have changed its state.
    Put<BotGetBrainrotState>(place);
    Step();
    EXPECT_EQ(State(), state) << ahead;
  }
}

TEST_F(BotRules, AFlightEndsInTheShelterTowardsHomeAndLastsUntilTheWaveHasGone) {
  engine::SceneObject& wave = Decoy({0, 0, ShelterZ(2)});
  // The start is ten units on the home side of shelter 3, yet the bot must run on to shelter 2 and
  // not turn back outwards.
  Put<BotAvoidWaveState>({0, 0, ShelterZ(3) + 10});
  Run(8);
  EXPECT_THAT(BotPosition(), IsNear(Vec3(0, -2.4f, ShelterZ(2)), 4));
  wave.Destroy();
  // The wait counts from the moment the wave is gone, not from the arrival. The two runs look 0.2
  // s before and 0.2 s after its end.
  Run(bot->avoidWaitDuration - 0.2f);
  EXPECT_EQ(State(), "BotAvoidWaveState");
  Run(0.4f);
  EXPECT_EQ(State(), "BotGetBrainrotState");
}

// A bot on its way out, with the smallest, a middle or the largest speed bonus, turns back for the shelter that it has
// just left as a real wave comes up. The flight starts early: at 3 fps a bot and a wave close the distance that starts
// it in less than a frame.
TEST_F(BotRules, AtAnyFrameRateAFleeingBotStopsWhereTheWavePassesOverIt) {
  auto& zones = bot->BotPathControl->pathBrainrotZones;
  // Everything before the zone with the smallest z is erased and the list is then cut to one
  // entry, so each trip out has the same distant goal. The reference edits the bot's own path
  // list.
  zones.erase(zones.begin(), std::ranges::min_element(zones, {}, [](const auto& zone) { return zone->Position().z; }));
  zones.resize(1);  // The farthest.
  for (const float rate : {3.0f, 6.0f, 60.0f}) {
    frameTime = 1 / rate;
    // The run number mixes three settings: run % 3 picks the shelter, run / 5 the bonus and run %
    // 4 the extra distance. Run 7, for example, uses checkpoint 2, a bonus of 17 and three extra
    // units.
    for (int run = 0; run < 15; ++run) {
      const Vec3 shelter = SimpleCheckpoint::instance->checkpoint.at(1 + run % 3)->Position();
      bot->Object().Get<game::BotUpgrade>()->SpeedValue = std::array{6.8f, 17.0f, 27.5f}[run / 5];
      Put<BotGetBrainrotState>(shelter + kForward * 2.0f);
      // The bot starts two units on the home side of the shelter's middle and walks out through
      // it. The flight begins once it is past the outer end by the extra distance of zero to three
      // units.
      const float outside = shelter.z - content::trench::kHalfLength - static_cast<float>(run % 4);
      ASSERT_TRUE(RunUntil([&] { return BotPosition().z < outside; }, 5));
      game::VaroradSpawner::Global->TrySpawnOnce();
      // The wave just spawned is taken from the back of the list and then moved to 25 units
      // farther out than the bot.
      engine::SceneObject& wave = *game::VaroradSpawner::Global->tsunamis.back();
      wave.SetPosition(kForward * (BotPosition().z - 25));
      bot->FSM.ChangeState<BotAvoidWaveState>();

      bool hit = false;
      // Each run lasts about 2.5 s at whatever rate: 8 frames at 3 fps, 15 at 6 fps and 150 at 60
      // fps.
      for (int frame = 0; frame < std::lround(2.5f * rate); ++frame) {
        Step();
        // The flag is gathered frame by frame because it drops again once a bot has recovered from
        // a hit.
        hit |= bot->IsWaveHit;
      }
      EXPECT_FALSE(hit) << rate << " fps, run " << run;
      EXPECT_EQ(State(), "BotAvoidWaveState") << rate << " fps, run " << run;
      EXPECT_NEAR(BotPosition().z, shelter.z, content::trench::kHalfLength) << rate << " fps, run " << run;
      // The old wave must leave both the scene and the list, or the next bot would set out with it
      // still in sight.
      wave.SetActive(false);
      game::VaroradSpawner::Global->tsunamis.clear();
      Put<BotPatrolState>(BotPosition());
    }
  }
}

TEST_F(BotRules, AFlightThatCannotReachItsShelterEndsAfterTenSecondsOfRunning) {
  bot->Object().Get<game::BotUpgrade>()->SpeedValue = 0;
  const float shelter = ShelterZ(3);
  // Without a bonus the bot runs at 5.3 units a second, so the distance takes 1.2 times the
  // timeout. With ten seconds that is 63.6 units, of which 53 can be covered.
  Put<BotAvoidWaveState>({0, 0, shelter - 1.2f * bot->avoidTimeout * 5.3f});
  Run(bot->avoidTimeout - 0.2f);
  EXPECT_EQ(State(), "BotAvoidWaveState");
  EXPECT_LT(BotPosition().z, shelter - 5);
  Run(0.4f);
  EXPECT_EQ(State(), "BotPatrolState");
}

TEST_F(BotRules, ABotPatrolsForFiveTo39WholeSecondsAndStaysOnThePadForTenTo19) {
  frameTime = 0.1f;
  const std::vector<game::BotControl*> bots = engine::CurrentScene().FindAll<game::BotControl>();
  ASSERT_EQ(bots.size(), 5);
  // Every bot goes round between its patrol and the pad; one that sets out on an errand is sent to the pad instead.
  std::map<std::string_view, std::vector<double>> stays;
  for (game::BotControl* each : bots) each->FSM.ChangeState<game::BotUpgradeSpeedState>();
  // Holds, for each bot, the state last seen and the time since when it has been in it.
  std::vector<std::pair<std::string_view, double>> since(bots.size(), {"BotUpgradeSpeedState", engine::Time().now});
  while (stays["BotPatrolState"].size() < 100 || stays["BotUpgradeSpeedState"].size() < 100) {
    Step();
    for (size_t i = 0; i < bots.size(); ++i) {
      // The errand is replaced before the state is read, so it never enters the records and the
      // patrol ends in this same frame.
      if (bots[i]->FSM.CurrentStateName() == "BotGetBrainrotState")
        bots[i]->FSM.ChangeState<game::BotUpgradeSpeedState>();
      const std::string_view state = bots[i]->FSM.CurrentStateName();
      if (state == since[i].first) continue;
      stays[since[i].first].push_back(engine::Time().now - since[i].second);
      since[i] = {state, engine::Time().now};
    }
  }
  const auto expectWholeSecondsWithin = [&](std::string_view state, int fewest, int most) {
    for (const double seconds : stays[state]) {
      // Changes are noticed after a step, so a measured stay can be off by a frame or two. At 0.1
      // s a frame, the pad's 10 to 19 seconds may read as 9.9 to 19.2.
      EXPECT_GE(seconds, fewest - frameTime) << state;
      EXPECT_LE(seconds, most + 2 * frameTime) << state;
      EXPECT_NEAR(seconds, std::round(seconds), 2 * frameTime) << state;
    }
  };
  expectWholeSecondsWithin("BotUpgradeSpeedState", 10, 19);
  expectWholeSecondsWithin("BotPatrolState", 5, 39);
}

TEST_F(BotRules, WithoutACheckpointAFlightIsATripHome) {
  SimpleCheckpoint::instance->checkpoint.clear();
  // No frame runs before the checks, so entering the state must itself bring the bot home and on
  // to its patrol.
  Put<BotAvoidWaveState>(kOnTheCourse);
  EXPECT_EQ(State(), "BotPatrolState");
  EXPECT_THAT(BotPosition(), IsNear(bot->Warehouse->SpawnPosition(), 0.1f));
}

TEST_F(BotRules, AHitCostsTheBrainrotAndSendsTheBotHomeAfterASecond) {
  game::BrainrotControl& carried = Lay("kettle_crab", kOnTheCourse);
  bot->OnCarry(carried);
  Put<BotCarryToBaseState>(kOnTheCourse);
  // The brainrot vanishes at once, while the bot stays where it was hit. The runs look at 0.9 s
  // and at 1.1 s, on either side of the second.
  bot->WaveHit(Player(), engine::kZero);
  EXPECT_FALSE(carried.Object().Active());
  Run(0.9f);
  EXPECT_THAT(BotPosition(), IsNear(kOnTheCourse, 2));
  Run(0.2f);
  EXPECT_THAT(BotPosition(), IsNear(bot->Warehouse->SpawnPosition(), 2));
  EXPECT_FALSE(bot->IsWaveHit);
}

TEST_F(BotRules, OneThatStepsOverItsSlotHasArrived) {
  frameTime = 0.1f;
  // With this bonus the bot makes 5.3 + 35 = 40.3 units a second, about four in a frame of 0.1 s,
  // and can pass the slot between two frames. The three distances vary where those frames fall.
  bot->Object().Get<game::BotUpgrade>()->SpeedValue = 35;
  for (const float distance : {20, 21, 22}) {
    // Looked up anew each round, because the delivery before has filled the last free slot.
    const int free = bot->Warehouse->BaseData().GetFirstEmptySlotIndex();
    bot->OnCarry(Lay("kettle_crab", kOnThePlaza));
    Put<BotCarryToBaseState>(bot->Warehouse->Slots()[free]->Object().Position() - kForward * distance);
    Run(0.9f);
    EXPECT_EQ(bot->Warehouse->BaseData().GetItemAt(free), "kettle_crab");
  }
}

TEST_F(BotRules, OneThatFindsNoFreeSlotGivesUpItsBrainrot) {
  while (!bot->Warehouse->BaseData().IsFull()) bot->Warehouse->BaseData().AddItem("kettle_crab");
  game::BrainrotControl& carried = Lay("kettle_crab", kOnThePlaza);
  bot->OnCarry(carried);
  Put<BotCarryToBaseState>(kOnThePlaza);
  Step();
  EXPECT_EQ(State(), "BotPatrolState");
  EXPECT_FALSE(bot->GetCarry());
  EXPECT_FALSE(carried.Object().Active());
}

TEST_F(BotRules, TheSpeedBonusCountsOnlyOnAnErrand) {
  const auto speedSoon = [&] {
    // The bot needs a moment to reach its full speed. Flat then leaves the vertical part out of
    // the measurement.
    Run(0.7f);
    return glm::length(engine::Flat(bot->Mover().GetVelocity()));
  };
  Put<BotPatrolState>(kOnTheCourse);
  EXPECT_NEAR(speedSoon(), 5.3f, 0.1f);
  Put<BotGetBrainrotState>(kOnTheCourse - kForward * 160.0f);
  EXPECT_NEAR(speedSoon(), 5.3f + bot->Object().Get<game::BotUpgrade>()->SpeedValue, 0.2f);
}

TEST_F(BotRules, CheckpointsKnowTheLastOnePassed) {
  SimpleCheckpoint& list = *SimpleCheckpoint::instance;
  // A checkpoint counts as passed from its exact z onwards: at ShelterZ(3) the answer is number 3,
  // while 0.1 nearer home it is still number 2. Before the first one, the start point stands in.
  const std::pair<float, SimpleCheckpoint::Point> cases[] = {
      {ShelterZ(0) + 1, list.startPoint}, {ShelterZ(3) + 0.1f, list.checkpoint[2]}, {ShelterZ(3), list.checkpoint[3]}};
  for (const auto& [z, expected] : cases) {
    Control().Mover().SetPosition(kForward * z);
    EXPECT_EQ(list.GetCpNearstPS(), expected) << z;
  }

  Put<BotPatrolState>(list.checkpoint[3]->Position());
  // The list notes a bot's checkpoint while frames run, so the question comes after two steps. The
  // reset then forgets it, although the bot has not moved.
  Step(2);
  EXPECT_EQ(list.GetPreviousCheckpoint(bot->Object()), list.checkpoint[2]);
  list.ResetBotCheckpoint(bot->Object());
  EXPECT_EQ(list.GetPreviousCheckpoint(bot->Object()), list.startPoint);
}

}  // namespace
