/*
 * Plays three attractions of the plaza through a pilot that runs the player about: the VIP door,
 * the reward stand and the inventory booth. Positions come from the scene objects themselves, so
 * the tests follow the layout when it moves. They depend on the order of moves, since a countdown
 * or an advertisement starts from where the player stands.
 */
#include "engine/graphics/camera.h"
#include "game/brainrots/brainrot_reward.h"
#include "game/panels/inventory_ui.h"
#include "game/zones/inventory_ui_trigger.h"
#include "game/zones/trigger_with_count_down.h"
#include "support/play_test.h"

namespace {

using engine::Vec3;
using support::IsNear;

using Plaza = support::PlayTest;

TEST_F(Plaza, TheVipDoorOpensForAnAdvertisementAndClosesBehindThePlayer) {
  PlayInPeace();
  auto& vip = *engine::CurrentScene().Find<game::TriggerVipDoor>();
  const Vec3 outside = vip.Object().PointToWorld({0, 0, 7});
  const Vec3 doorstep = vip.Object().PointToWorld({0, 0, 2});
  pilot.GoToPlaza(outside.x);
  pilot.RunTo(doorstep);
  // Leaving after a second and a half, before the countdown is through, must call it off: three
  // seconds later no advertisement is up and the label is back to its resting text.
  Run(1.5f);
  pilot.RunTo(outside);
  Run(3);
  EXPECT_FALSE(Providers().stage.Card());
  EXPECT_EQ(vip.countDownText->GetText(), "Vip");

  pilot.RunTo(doorstep);
  WatchAd();
  pilot.RunTo(vip.Object().PointToWorld({0, 0, -5.5f}));
  Tap("Interact");
  EXPECT_TRUE(Control().GetCarry());
  pilot.RunTo(outside);
  // The door object is active again once the player is out, so one advertisement pays for one
  // visit.
  EXPECT_TRUE(vip.doorObject->Active());
  pilot.GoHome();
}

TEST_F(Plaza, TheRewardStandGivesOneBrainrotForAnAdvertisementInEachRound) {
  PlayInPeace();
  auto& stand = *engine::CurrentScene().Find<game::BrainrotReward>();
  const engine::Ref<game::BrainrotControl> prize = stand.brainrotControl;
  pilot.GoToPlaza(0);
  pilot.RunTo(stand.Object().Position());
  EXPECT_EQ(Prompt(), "Press [E] to see <color=red>Ads</color> to Take");
  Tap("Interact");
  SkipAd();
  EXPECT_FALSE(Control().GetCarry());
  Tap("Interact");
  WatchAd();
  EXPECT_EQ(Control().BrInHand(), prize.Get());
  EXPECT_FALSE(stand.brainrotControl);

  // Coarse steps get through the long reset in fewer frames.
  frameTime = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(stand.brainrotControl); }, stand.timeToReset));
  // The refill must be a new brainrot: the one taken earlier is still in the player's hands.
  EXPECT_EQ(prize->GetState(), game::BrainrotState::Carry);
  EXPECT_TRUE(prize->Object().ActiveInScene());
}

TEST_F(Plaza, TheBoothStandsThePlayerOnItsStageUntilTheInventoryCloses) {
  PlayInPeace();
  auto& booth = *engine::CurrentScene().Find<game::InventoryUITrigger>();
  pilot.Visit(booth.Object().Position(), "InventoryUI");
  Run(3);
  EXPECT_THAT(pilot.Position(), IsNear(booth.teleportPoint->Position(), 0.2f));
  EXPECT_THAT(engine::Camera::Main()->Object().Position(), IsNear(booth.virtualCamera->Object().Position(), 0.1f));
  EXPECT_THAT(booth.triggerZone->Position(), IsNear(booth.pointB->Position(), 0.01f));

  // The zone waits at point B while the booth is in use, and must be back at point A after the
  // player has left.
  Run(booth.delay);
  Tap("InventoryUI/Close");
  EXPECT_FALSE(IsOpen<game::InventoryUI>());
  pilot.RunTo(kOnThePlaza);
  EXPECT_THAT(booth.triggerZone->Position(), IsNear(booth.pointA->Position(), 0.01f));
  EXPECT_GT(glm::distance(engine::Camera::Main()->Object().Position(), booth.virtualCamera->Object().Position()), 10);
}

}  // namespace
