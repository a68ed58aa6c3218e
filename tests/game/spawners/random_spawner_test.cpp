/*
 * Checks when and where spawners make objects, how they count them, and how the wave and brainrot
 * spawners of the real scene use this. The first tests build a bare spawner with MakeSpawner and
 * either let time run or call TrySpawnOnce themselves. The later ones play the game and watch the
 * zones' aliveCount and the sea's list of tsunamis, in which a wave appears at its launch and from
 * which it goes at the end point.
 */
#include "game/spawners/random_spawner.h"

#include "game/brainrots/brainrot_list_manager.h"
#include "game/spawners/brainrot_zone_spawner.h"
#include "game/spawners/varorad_spawner.h"
#include "game/spawners/wave.h"
#include "services/config/remote_config.h"
#include "support/play_test.h"

namespace {

using engine::CreateObject;
using game::RandomSpawner;
using testing::ElementsAre;
using testing::HasSubstr;

// Carries no data; it only marks the spawned objects so that Things() can find them.
struct Spawned : engine::Component {};

/// A spawner with one prefab and one point, which steps every second.
RandomSpawner& MakeSpawner() {
  auto& spawner = support::Make<RandomSpawner>();
  spawner.poolTags = {{engine::Prefab("Thing", [](engine::SceneObject& root) { root.Add<Spawned>(); })}};
  spawner.spawnTransforms = {CreateObject("Point", {1, 5, 2})};
  // Equal bounds take the chance out of the interval.
  spawner.minSpawnTime = spawner.maxSpawnTime = 1;
  return spawner;
}

std::vector<Spawned*> Things() { return engine::CurrentScene().FindAll<Spawned>(); }

using Spawner = support::EngineTest;

TEST_F(Spawner, StepsAtOnceAndThenAfterEachIntervalUpToItsCount) {
  RandomSpawner& never = MakeSpawner();
  // A count of 0 means no objects at all, not an unlimited number.
  never.maxSpawnCount = 0;
  RandomSpawner& thrice = MakeSpawner();
  thrice.maxSpawnCount = 3;
  thrice.offset = {0, 0.5f, 1};
  // The half second puts each look midway between two steps: at 0.5, 1.5, 2.5 and 3.5 s the counts
  // are 1, 2, 3 and still 3.
  Run(0.5f);
  for (const int expected : {1, 2, 3, 3}) {
    EXPECT_EQ(thrice.aliveCount, expected);
    Run(1);
  }
  EXPECT_EQ(never.aliveCount, 0);
  // The point lies at (1, 5, 2) and the offset is (0, 0.5, 1). Sideways the two are added, but the
  // height is the offset's alone, so the point's 5 does not count.
  EXPECT_EQ(Things().front()->Object().Position(), engine::Vec3(1, 0.5f, 3));
}

TEST_F(Spawner, ARowStopsAtTheCapAndEachObjectFreesItsPlaceOnce) {
  RandomSpawner& spawner = MakeSpawner();
  spawner.isSpawnArow = true;
  // The same point four times makes a row of four. The first row fits whole, and the second stops
  // after two objects at the cap of 6.
  spawner.spawnTransforms.resize(4, spawner.spawnTransforms.front());
  spawner.maxAliveObjects = 6;
  spawner.TrySpawnOnce();
  spawner.TrySpawnOnce();
  ASSERT_EQ(Things().size(), 6);

  engine::SceneObject& thing = Things().front()->Object();
  // Only the first switching off frees a place, from 6 to 5. Coming back and leaving again must
  // not count a second time.
  for (const bool active : {false, true, false}) thing.SetActive(active);
  EXPECT_EQ(spawner.aliveCount, 5);
}

TEST_F(Spawner, NamesWhatItsSettingsLackAndSpawnsNothing) {
  RandomSpawner& spawner = MakeSpawner();
  spawner.spawnTransforms.clear();
  spawner.TrySpawnOnce();
  spawner.isSpawnArea = true;
  spawner.spawnAreas = {CreateObject("Area").Add<engine::BoxCollider>(engine::kOne)};
  spawner.TrySpawnOnce();
  // The missing pool tags are reported ahead of the missing points, since this attempt adds a
  // single message.
  spawner.poolTags.clear();
  spawner.TrySpawnOnce();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Spawn transform missing."), HasSubstr("Spawn areas missing."),
                                        HasSubstr("pool tags missing.")));
  EXPECT_EQ(spawner.aliveCount, 0);
}

TEST_F(Spawner, WeightsOfNothingGiveTheFirstAndAWeightOfNothingIsNeverDrawnAfterIt) {
  RandomSpawner& spawner = MakeSpawner();
  const engine::Prefab first = spawner.poolTags.front().poolObject;
  const engine::Prefab second("Other", [](engine::SceneObject&) {});
  spawner.poolTags = {{first, 0}, {second, 0}};
  EXPECT_EQ(spawner.GetRandomPoolTagByWeight(), first);
  spawner.poolTags = {{first, 0}, {second, 1}};
  // The draw is random, so it is repeated; with weights 0 and 1 the first prefab must not come up
  // even once.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(spawner.GetRandomPoolTagByWeight(), second);
}

using SceneSpawners = support::PlayTest;

TEST_F(SceneSpawners, ARemoteIntervalCountsFromOneSecondUp) {
  Play({.remoteValues = R"({"slow": 7, "broken": -3})"});
  // A usable value is taken as it is, while a negative one and a missing key both give one second.
  for (const auto& [key, interval] : {std::pair("slow", 7), {"broken", 1}, {"missing", 1}}) {
    RandomSpawner& spawner = MakeSpawner();
    spawner.keyConfigTime = key;
    Step();
    EXPECT_NEAR(spawner.currentCountdown, interval, 0.1f) << key;
  }
}

TEST_F(SceneSpawners, EverySpawnerHasARemoteIntervalAndFiveSecondsSpaceTheWaves) {
  Play({.record = support::TrainedPlayer(), .remoteValues = R"({"spawn_time_wave": 5})"});
  std::set<std::string> keys{game::VaroradSpawner::Global->keyConfigTime};
  for (const auto& zone : game::BrainrotListManager::Instance->zoneSpawners) {
    keys.insert(zone->keyConfigTime);
    EXPECT_EQ(services::RemoteConfig().GetInteger(zone->keyConfigTime), 0) << zone->keyConfigTime;
  }
  // The set drops duplicates, so this size proves that no two spawners share a key; the one added
  // is the sea's.
  EXPECT_EQ(keys.size(), game::BrainrotListManager::Instance->zoneSpawners.size() + 1);
  EXPECT_FALSE(keys.contains(""));

  game::VaroradSpawner& sea = *game::VaroradSpawner::Global;
  std::vector<double> launches;
  // A launch is seen as growth of the list from one frame to the next. The waves already listed at
  // the start do not count, and the loop ends with the fourth launch.
  for (size_t listed = sea.tsunamis.size(); launches.size() < 4; Step()) {
    if (sea.tsunamis.size() > listed) launches.push_back(engine::Time().now);
    listed = sea.tsunamis.size();
  }
  // Launches fall on whole frames, so a gap may miss five seconds by about a frame.
  for (size_t i = 1; i < launches.size(); ++i) EXPECT_NEAR(launches[i] - launches[i - 1], 5, 1.5 * frameTime);
}

TEST_F(SceneSpawners, TenMinutesOfWavesReuseAFewWaveObjects) {
  Play({.record = support::TrainedPlayer(),
        .remoteValues = R"({"show_ads_break": false, "inters_enabled": false, "rating_popup": false})"});
  // Longer frames cut the ten minutes to about 6000 steps.
  frameTime = 0.1f;
  game::VaroradSpawner& sea = *game::VaroradSpawner::Global;
  // The speed serves as the name of a wave's kind. That works only while no two kinds share a
  // speed, which the check of made.size() below confirms.
  const auto kindOf = [](const engine::SceneObject& wave) { return wave.Get<game::AutoForwardMove>()->speed; };
  // Of each kind, the pool makes no more waves than are ever out at once.
  std::map<float, std::vector<engine::Ref<engine::SceneObject>>> made;
  std::map<float, size_t> mostAtOnce;
  int launched = 0;
  for (float seconds = 600; seconds > 0; seconds -= frameTime) {
    const size_t listed = sea.tsunamis.size();
    Step();
    // The larger size is taken before the subtraction because the sizes are unsigned: a list that
    // shrank would otherwise wrap round to a huge number.
    launched += static_cast<int>(std::max(sea.tsunamis.size(), listed) - listed);
    std::map<float, size_t> out;
    for (const auto& wave : sea.tsunamis) {
      auto& kind = made[kindOf(*wave)];
      if (std::ranges::find(kind, wave) == kind.end()) kind.push_back(wave);
      // The inner count starts anew each frame, and the outer one keeps its highest value.
      mostAtOnce[kindOf(*wave)] = std::max(mostAtOnce[kindOf(*wave)], ++out[kindOf(*wave)]);
    }
  }
  EXPECT_GT(launched, 60);
  EXPECT_EQ(made.size(), sea.poolTags.size());
  for (const auto& [kind, waves] : made) {
    EXPECT_LE(waves.size(), mostAtOnce[kind]) << "waves of speed " << kind;
    // A reference turns false once its object is destroyed, so waves must be put back and not
    // thrown away.
    EXPECT_TRUE(std::ranges::all_of(waves, [](const auto& wave) { return static_cast<bool>(wave); }))
        << "a wave of speed " << kind << " was thrown away";
  }
}

TEST_F(SceneSpawners, AWaveRoarsOnlyWhenSoundEffectsAreOn) {
  PlayInPeace();
  // The last round shows that switching the effects off works again after they have been on.
  for (const bool on : {false, true, false}) {
    Save().SetSfx(on);
    game::VaroradSpawner::Global->TrySpawnOnce();
    Step();
    EXPECT_EQ(game::VaroradSpawner::Global->tsunamis.back()->Get<game::VaroradObj>()->sfxSource->IsPlaying(), on);
  }
}

TEST_F(SceneSpawners, ABrainrotCountsAgainstItsZoneUntilItIsSold) {
  PlayInPeace();
  auto& zone = *game::BrainrotListManager::Instance->GetZoneSpawnerByRarity(catalog::BrainrotRarity::Epic);
  const int count = zone.aliveCount;
  Slot(0).AddBrainrot(*zone.brainrotControl, true);
  // Standing in a slot does not free the brainrot's place in its zone; only the sale does.
  EXPECT_EQ(zone.aliveCount, count);
  Slot(0).SellBrainrotAt();
  EXPECT_EQ(zone.aliveCount, count - 1);
}

TEST_F(SceneSpawners, ARarityWithoutADefinitionIsOnlyReported) {
  PlayInPeace();
  const catalog::ListDataSO empty;
  auto& zone = *game::BrainrotListManager::Instance->GetZoneSpawnerByRarity(catalog::BrainrotRarity::Epic);
  zone.listDataSO = &empty;
  zone.TrySpawnOnce();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Brainrots in rarity Epic is null")));
}

TEST_F(SceneSpawners, TheTutorialGetsOnlyTheGentlestWaveAndNoneReachesThePlaza) {
  Play();
  frameTime = 0.1f;
  game::VaroradSpawner& sea = *game::VaroradSpawner::Global;
  const auto speedsWithin = [&](float seconds) {
    std::set<float> speeds;
    for (; seconds > 0; seconds -= frameTime) {
      Step();
      for (const auto& wave : sea.tsunamis) {
        speeds.insert(wave->Get<game::AutoForwardMove>()->speed);
        // Checked on every frame and for each wave, before and after the tutorial: none may come
        // as far as z = -2.
        EXPECT_LT(wave->Position().z, -2);
      }
    }
    return speeds;
  };
  const std::set<float> gentle = speedsWithin(50);
  ASSERT_EQ(gentle.size(), 1);
  Save().CompleteTutorial();
  const std::set<float> all = speedsWithin(60);
  EXPECT_GT(all.size(), 1);
  // The set is sorted, so its first speed is the lowest: the tutorial's wave is the slowest of
  // those seen.
  EXPECT_EQ(*all.begin(), *gentle.begin());
}

TEST_F(SceneSpawners, AWaveLeavesTheListAtTheEndPointButNotWhenItOnlyReachesItsTarget) {
  PlayInPeace();
  game::VaroradSpawner& sea = *game::VaroradSpawner::Global;
  const float end = engine::CurrentScene().Find<game::EndPoint>()->Object().Position().z;

  sea.TrySpawnOnce();
  const engine::Ref<engine::SceneObject> ending = sea.tsunamis.back();
  // One wave starts 3 short of the end point, while the other gets a target 1 ahead of itself. Two
  // seconds are enough for both to arrive.
  ending->SetPosition(engine::kForward * (end - 3));
  sea.TrySpawnOnce();
  const engine::Ref<engine::SceneObject> stopping = sea.tsunamis.back();
  stopping->Get<game::AutoForwardMove>()->TargetSetup(CreateObject("Near", stopping->Position() + engine::kForward));
  Run(2);

  EXPECT_EQ(std::ranges::count(sea.tsunamis, ending), 0);
  // The reference is tested first, since the wave may be gone altogether or only switched off.
  EXPECT_FALSE(ending && ending->ActiveInScene());
  EXPECT_EQ(std::ranges::count(sea.tsunamis, stopping), 1);
  // Reaching a target hides the wave as the end point does, but leaves it in the list.
  EXPECT_FALSE(stopping->ActiveInScene());
}

}  // namespace
