/*
 * Moves the player into the pads, doors and areas of the scene and checks the panels, music and
 * texts that follow. The constructor starts the game for every test. Teleport and the pilot's runs
 * bring the player to a place, and the VIP door tests first wait for its advertisement and then
 * change something before or after watching it.
 */
#include "foundation/audio/master_audio.h"
#include "game/brainrots/brainrot_interactor.h"
#include "game/panels/dead_ui.h"
#include "game/panels/speed_shop_ui.h"
#include "game/panels/success_ui.h"
#include "game/zones/inventory_ui_trigger.h"
#include "game/zones/trigger_with_count_down.h"
#include "support/play_test.h"

namespace {

using engine::Vec3;
using foundation::MusicType;
using support::PlaceOf;

class Zones : public support::PlayTest {
 protected:
  Zones() { PlayInPeace(); }

  static game::TriggerVipDoor& Vip() { return *engine::CurrentScene().Find<game::TriggerVipDoor>(); }
  /// Ends as the door's advertisement begins.
  void WaitAtTheVipDoor() {
    Teleport(Vip().Object().PointToWorld({0, 0, 2}));
    ASSERT_TRUE(RunUntil([] { return Providers().stage.Card(); }, 4));
  }
};

TEST_F(Zones, AShopPadRestsForFiveSeconds) {
  // Leaves the pad, closes its panel, waits, and steps on it again.
  const auto opensAfter = [&](float seconds) {
    Teleport(kOnThePlaza);
    pilot.ClosePanels();
    Run(seconds);
    Teleport(PlaceOf<game::SpeedShopTrigger>());
    return IsOpen<game::SpeedShopUI>();
  };
  EXPECT_TRUE(opensAfter(0));
  EXPECT_FALSE(opensAfter(2));
  // The refused visit before must not start the rest anew, or this one would come too early as
  // well.
  EXPECT_TRUE(opensAfter(2));
}

TEST_F(Zones, NoPadReplacesTheDeathPanel) {
  Hit();
  // Long enough for the death, which follows a hit after a second, to open its panel.
  Run(1.5f);
  for (const Vec3 pad :
       {PlaceOf<game::SpeedShopTrigger>(), PlaceOf<game::JumpShopUITrigger>(), PlaceOf<game::InventoryUITrigger>()}) {
    Teleport(pad);
    EXPECT_TRUE(IsOpen<game::DeadUI>());
  }
}

TEST_F(Zones, TheVipDoorStaysShutForAPlayerWhoHasLeft) {
  WaitAtTheVipDoor();
  // The player is moved away while the advertisement is up, so its end finds nobody at the door.
  Control().Mover().SetPosition(kOnThePlaza);
  WatchAd();
  // The door object is active while the door is shut and inactive while it is open.
  EXPECT_TRUE(Vip().doorObject->Active());
}

TEST_F(Zones, TheVipDoorStaysShutForAPlayerWhoIsHit) {
  WaitAtTheVipDoor();
  Hit();
  WatchAd();
  EXPECT_TRUE(Vip().doorObject->Active());
}

TEST_F(Zones, DeathClosesTheVipDoor) {
  WaitAtTheVipDoor();
  WatchAd();
  // Makes sure the door did open, or the last check would pass without any death.
  ASSERT_FALSE(Vip().doorObject->Active());
  Hit();
  Run(1.5f);
  EXPECT_TRUE(Vip().doorObject->Active());
}

TEST_F(Zones, ABrainrotTakenAtHomeCannotBeDropped) {
  Lay("kettle_crab", kOnThePlaza).brainrotInteractor->Interact(Player());
  EXPECT_TRUE(support::FindElement("Drop"));
  // The button comes with the take and goes again a moment later, as the player stands at home.
  Run(0.2f);
  EXPECT_FALSE(support::FindElement("Drop"));
}

TEST_F(Zones, TheWayIntoTheBasesCelebratesOnlyALoad) {
  // The first run is made with empty hands, to show that the arrival alone opens nothing.
  pilot.RunTo(kOnThePlaza);
  EXPECT_FALSE(IsOpen<game::SuccessUI>());
  Control().OnCarry(Lay("kettle_crab", kOnThePlaza));
  pilot.RunInto(pilot.Base().SpawnPosition(), "SuccessUI");
  EXPECT_EQ(TextOf("SuccessUI/Name"), "Kettle Crab");
}

TEST_F(Zones, TheMusicAndTheZoneNameFollowThePlayer) {
  const struct {
    Vec3 place;
    MusicType music;
    const char* name;
  } cases[] = {{kOnTheCourse, MusicType::BattleTheme, "Uncommon"},
               {{0, 0, -280}, MusicType::BattleTheme, "Epic"},
               {kOnThePlaza, MusicType::MainTheme, ""}};
  for (const auto& [place, music, name] : cases) {
    Teleport(place);
    EXPECT_EQ(foundation::MasterAudio::Global->musicTypeCurrent(), music);
    EXPECT_EQ(TextOf("Zone name"), name);
  }
}

}  // namespace
