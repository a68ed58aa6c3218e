/*
 * Follows a brainrot through its life: it counts down on the ground, pauses in a hand, goes back
 * to the pool, and is listed, celebrated and labelled on the way. Setup starts a life, OnCarry and
 * OnDrop interrupt and resume it, and the tag's text shows what is left. Objects are reused, so
 * several tests call Setup twice on one object to see what a new life resets and what it keeps.
 */
#include "engine/graphics/camera.h"
#include "game/brainrots/brainrot_infor_tag.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/panels/success_ui.h"
#include "game/spawners/brainrot_zone_spawner.h"
#include "support/play_test.h"

namespace {

using catalog::BrainrotRarity;
using game::BrainrotControl;
using game::BrainrotListManager;

class BrainrotLife : public support::PlayTest {
 protected:
  BrainrotLife() {
    PlayInPeace();
    frameTime = 0.05f;
    // They would take a recycled object out of the pool again.
    for (auto* spawner : engine::CurrentScene().FindAll<game::RandomSpawner>()) spawner->StopSpawn();
  }

  static std::string_view TimeShown(const BrainrotControl& brainrot) {
    return brainrot.brainrotTag->timeText->GetText();
  }
  // Counts entries rather than asking whether there is one, so that a double registration shows up
  // as 2.
  static int TimesListed(BrainrotControl& brainrot) {
    return static_cast<int>(
        std::ranges::count(*BrainrotListManager::Instance->GetByRarity(brainrot.brainrotSo->rarity), &brainrot));
  }
};

TEST_F(BrainrotLife, StandsStillInAHandAndGoesOnAfterADrop) {
  BrainrotControl& brainrot = Lay("kettle_crab", kOnThePlaza);
  // The length has to be set before Setup, which starts the countdown from it. After 2.5 of the 5
  // seconds, the remaining 2.5 are shown rounded up, as "3s".
  brainrot.timerToDisable = 5;
  brainrot.Setup(*brainrot.brainrotSo);
  Run(2.5f);
  ASSERT_EQ(TimeShown(brainrot), "3s");

  Control().OnCarry(brainrot);
  // Six seconds in the hand are longer than the whole life, so the brainrot survives them only
  // because its countdown stands still.
  Run(6);
  EXPECT_EQ(TimeShown(brainrot), "");
  Control().OnDrop();
  Run(2.5f);
  EXPECT_EQ(TimeShown(brainrot), "1s");
  Run(1);
  EXPECT_FALSE(brainrot.Object().Active());

  brainrot.Object().SetActive(true);
  brainrot.Setup(*brainrot.brainrotSo);
  // Half a second of the new five is left, shown as "1s". Time carried over from the life before
  // would have run out by now.
  Run(4.5f);
  EXPECT_EQ(TimeShown(brainrot), "1s") << "The next life starts in full, although the state was World already.";
}

TEST_F(BrainrotLife, AnEndThatIsAlreadyQueuedSparesOneThatHasBeenTaken) {
  BrainrotControl& brainrot = Lay("kettle_crab", kOnThePlaza);
  // A life of zero puts the end in the queue at once. The pick-up follows before any frame runs,
  // so that end must notice the change when its turn comes.
  brainrot.timerToDisable = 0;
  brainrot.Setup(*brainrot.brainrotSo);
  Control().OnCarry(brainrot);
  Step(2);
  EXPECT_TRUE(brainrot.Object().ActiveInScene());
}

TEST_F(BrainrotLife, IsListedOnlyWhileItLiesWhereAZoneSpawnedIt) {
  BrainrotControl& brainrot = *BrainrotListManager::Instance->GetByRarity(BrainrotRarity::Rare)->front();
  // The brainrot comes from the list itself, so this is a second registration and must not add
  // another entry.
  BrainrotListManager::Instance->Register(&brainrot);
  EXPECT_EQ(TimesListed(brainrot), 1);
  Control().OnCarry(brainrot);
  Control().OnDrop();
  EXPECT_EQ(TimesListed(brainrot), 0);
}

TEST_F(BrainrotLife, IsCelebratedOnceForEachPooledObject) {
  BrainrotControl& brainrot = Lay("kettle_crab", kOnThePlaza);
  Slot(0).AddBrainrot(brainrot, true);
  EXPECT_TRUE(IsOpen<game::SuccessUI>());
  pilot.ClosePanels();

  Control().OnCarry(brainrot);
  // Setup begins a new life, but the object stays marked as celebrated, so placing it in another
  // slot opens no panel.
  brainrot.Setup(*brainrot.brainrotSo);
  Slot(1).AddBrainrot(brainrot, true);
  EXPECT_FALSE(IsOpen<game::SuccessUI>());
}

TEST_F(BrainrotLife, ItsTagFacesTheCameraOverItsModel) {
  BrainrotControl& brainrot = Lay("moby_dip", kOnThePlaza);
  Step(2);
  const game::BrainrotInforTag& tag = *brainrot.brainrotTag;
  EXPECT_EQ(tag.nameTxt->GetText(), "Moby Dip");
  EXPECT_EQ(tag.rarityTxt->GetText(), "Legendary");
  EXPECT_EQ(tag.profitTxt->GetText(), "$ 1.2K/s");
  EXPECT_GT(tag.Object().Position().y, brainrot.model->GetInChildren<engine::Renderer>()->WorldBounds().max.y);
  // Runs from the camera to the tag with the height removed, so the tag's forward axis points away
  // from the viewer and stays level.
  const engine::Vec3 away = engine::Flat(tag.Object().Position() - engine::Camera::Main()->Object().Position());
  EXPECT_THAT(tag.Object().Forward(), support::IsNear(engine::Normalized(away), 0.01f));
}

TEST_F(BrainrotLife, AskingForAZoneThatIsMissingShowsAToastUnlessThereAreNone) {
  BrainrotListManager& registry = *BrainrotListManager::Instance;
  // Empties the registry but keeps its spawners at hand. An empty registry gives null silently,
  // while one that has zones, but not the wanted one, also shows the toast.
  const auto spawners = std::exchange(registry.zoneSpawners, {});
  EXPECT_FALSE(registry.GetZoneSpawnerByRarity(BrainrotRarity::Secret));
  EXPECT_EQ(Toast(), "");
  registry.zoneSpawners = {spawners.front()};
  EXPECT_FALSE(registry.GetZoneSpawnerByRarity(BrainrotRarity::Secret));
  EXPECT_EQ(Toast(), "Dont Have Zone Spawner Secret");
}

}  // namespace
