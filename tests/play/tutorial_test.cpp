/*
 * Plays the start of the game through a pilot and checks where the guide line leads at each step.
 * The fixture reads the player's line renderer: whether its object is active says if there is a
 * target, and its first point is that target. One test goes through the steps in the order the
 * tutorial needs them, and the other controls the spawner to isolate the first step.
 */
#include "engine/core/time.h"
#include "foundation/pools/object_pool_extensions.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/player/player_tutorial.h"
#include "game/spawners/brainrot_zone_spawner.h"
#include "game/zones/trigger_zone_with_delay.h"
#include "support/play_test.h"

namespace {

using catalog::BrainrotRarity;
using support::IsNear;

class Tutorial : public support::PlayTest {
 protected:
  static const engine::LineRenderer& Guide() { return *Player().Get<game::PlayerTutorial>()->lineRenderer; }
  // The first point is the target end of the line, so the list must not be empty here.
  static engine::Vec3 GuidedTo() { return Guide().points.front(); }
};

TEST_F(Tutorial, LeadsFromTheLoadingScreenToTheFirstSpeedLevelWithinTwoMinutes) {
  Play();
  EXPECT_EQ(pilot.Base().IDwarehouse(), 4);
  ASSERT_TRUE(Guide().Object().Active());
  EXPECT_LT(GuidedTo().z, 0);

  ASSERT_TRUE(pilot.Take(BrainrotRarity::Common));
  EXPECT_THAT(GuidedTo(), IsNear(pilot.Base().Slots()[0]->Object().Position(), 1));
  EXPECT_FALSE(support::FindElement("Drop"));

  ASSERT_TRUE(pilot.GoHome());
  pilot.Place();
  EXPECT_THAT(GuidedTo(), IsNear(support::PlaceOf<game::SpeedShopTrigger>(), 1));

  pilot.OpenSpeedShop();
  Tap("Offer 1/Buy");
  EXPECT_TRUE(Save().IsCompleteTutorial());
  EXPECT_EQ(Save().GetLevelSpeed(), 19);
  EXPECT_FALSE(Guide().Object().Active());
  EXPECT_LT(engine::Time().realNow, 120);
}

TEST_F(Tutorial, TheFirstStepPointsOnlyAtACommonBrainrotThatLiesInTheWorld) {
  PlayInPeace(foundation::SaveData{});
  game::BrainrotListManager& registry = *game::BrainrotListManager::Instance;
  game::BrainrotZoneSpawner& commons = *registry.GetZoneSpawnerByRarity(BrainrotRarity::Common);
  // Spawning stops before the recycling, or a new common one could fill the gap and give the guide
  // a target.
  commons.StopSpawn();
  for (const auto& brainrot : game::BrainrotListManager::Brainrots(registry.GetList(BrainrotRarity::Common)->list))
    foundation::ObjectPoolExtensions::Recycle(*brainrot);
  Run(1.1f);
  EXPECT_FALSE(Guide().Object().Active());

  commons.TrySpawnOnce();
  Run(1.1f);
  ASSERT_TRUE(Guide().Object().Active());
  // The target lies 0.4 above the brainrot, far more than the tolerance of 0.01, so a line to its
  // bare position would fail.
  EXPECT_THAT(GuidedTo(), IsNear(commons.brainrotControl->Object().Position() + engine::kUp * 0.4f, 0.01f));
}

}  // namespace
