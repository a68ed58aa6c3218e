/*
 * Puts the player among brainrots, slots and waves and checks what can be taken, when a hit kills,
 * and which posts the observer sends. Lay places a brainrot, Teleport and Step let the game notice
 * it, and the E key, OnCarry or the interactor puts it in the player's hands. Tests that follow
 * posts add their observers before the action, and count or list what arrives.
 */
#include "foundation/events/observer.h"
#include "game/brainrots/brainrot_interactor.h"
#include "game/brainrots/brainrot_reward.h"
#include "game/panels/dead_ui.h"
#include "support/play_test.h"

namespace {

using engine::kRight;
using foundation::ObserverKey;
using game::BrainrotControl;
using support::IsNear;

class PlayerRules : public support::PlayTest {
 protected:
  /// What the key E takes. The brainrot then leaves the hands and the scene.
  BrainrotControl* TakeWithKey() {
    // Frames pass before the press so that the game has noticed what was laid or removed since the
    // last one.
    Step(2);
    engine::Input().PressKey(engine::Key::E);
    Step();
    engine::Input().ReleaseKey(engine::Key::E);
    // Read before the drop, which empties the hands. It is null when nothing was taken; the drop
    // is then still made, and only the hiding is skipped.
    BrainrotControl* taken = Control().BrInHand();
    Control().OnDrop();
    // Hiding the taken one lets the next call reach the next brainrot in order.
    if (taken) taken->Object().SetActive(false);
    return taken;
  }
};

TEST_F(PlayerRules, ThePromptGoesByPriorityThenDistanceThenArrival) {
  PlayInPeace();
  Teleport(kOnThePlaza);
  BrainrotControl& earlier = Lay("kettle_crab", kOnThePlaza + kRight);
  // This frame makes the first crab arrive before the second. Both lie at distance 1, so arrival
  // alone decides between them.
  Step();
  BrainrotControl& later = Lay("kettle_crab", kOnThePlaza - kRight);
  BrainrotControl& nearest = Lay("kettle_crab", kOnThePlaza + kRight * 0.5f);
  BrainrotControl& urgent = Lay("kettle_crab", kOnThePlaza + kRight * 1.5f);
  // The farthest of the four, at 1.5, gets the highest priority, so distance alone would put it
  // last and not first.
  ++urgent.brainrotInteractor->priority;

  for (const BrainrotControl* expected : {&urgent, &nearest, &earlier, &later}) EXPECT_EQ(TakeWithKey(), expected);
  Step();
  EXPECT_EQ(Prompt(), "");
}

TEST_F(PlayerRules, WhatHasLeftTheRangeCannotBeActedOnInTheSameFrame) {
  PlayInPeace();
  Teleport(kOnThePlaza);
  Lay("kettle_crab", kOnThePlaza + kRight);
  BrainrotControl& nearest = Lay("kettle_crab", kOnThePlaza);
  Step(2);
  // The nearest crab goes without a frame in between. The tap that follows must take neither it
  // nor the other crab, which still lies in range.
  nearest.OnCompleteCountdown();
  Control().InteractMobile();
  EXPECT_FALSE(Control().GetCarry());
}

TEST_F(PlayerRules, AnEmptySlotPromptsOnlyTheLoadedOwnerAndOutranksASale) {
  PlayInPeace(support::Owner({"moby_dip"}));
  Teleport(Slot(2).Object().Position());
  EXPECT_EQ(Prompt(), "");
  // At 0.49 of the way the filled slot 0 is slightly nearer than the empty slot 2. Distance alone
  // would therefore keep the sale even with a load in hand, yet the prompt turns to placing.
  Teleport(engine::Lerp(Slot(0).Object().Position(), Slot(2).Object().Position(), 0.49f));
  EXPECT_EQ(Prompt(), "Press [E] to Sell $1.2K");
  Control().OnCarry(Lay("kettle_crab", kOnThePlaza));
  Step();
  EXPECT_EQ(Prompt(), "Press [E] to Place");
  // The crab is still carried here, so the missing prompt is due to the base being a rival's.
  Teleport(RivalBase().Slots()[9]->Object().Position());
  EXPECT_EQ(Prompt(), "");
}

TEST_F(PlayerRules, AHitKillsAfterASecondAndTheDeadNeitherSlideNorTake) {
  PlayInPeace();
  Teleport(kOnTheCourse);
  Control().OnCarry(Lay("kettle_crab", kOnTheCourse));
  std::vector<std::string_view> posts;
  // Both topics go into one list, which shows their order as well: the load is dropped before the
  // death is posted.
  for (const std::string_view topic : {ObserverKey::PlayerDead, ObserverKey::StopCarryWorldBrainrot}) {
    foundation::Observer::Instance().AddObserver(topic, {&Player(), [&posts, topic] { posts.push_back(topic); }});
  }

  Control().WaveHit(Player(), engine::kForward * 10.0f);
  Run(0.9f);
  // A second hit at 0.9 s must not start the wait again: the death still comes by 1.1 s after the
  // first.
  Hit();
  EXPECT_THAT(posts, testing::IsEmpty());
  Run(0.2f);
  EXPECT_THAT(posts, testing::ElementsAre(ObserverKey::StopCarryWorldBrainrot, ObserverKey::PlayerDead));
  EXPECT_TRUE(IsOpen<game::DeadUI>());

  const engine::Vec3 grave = pilot.Position();
  // The push of 10 along z has carried the body that far from where it was hit; after death it
  // stays there.
  EXPECT_NEAR(grave.z, kOnTheCourse.z + 10, 0.5f);
  Run(1);
  EXPECT_THAT(pilot.Position(), IsNear(grave, 0.01f));
  EXPECT_FALSE(TakeWithKey());
}

TEST_F(PlayerRules, AHitRightAfterARevivalKillsASecondLaterAgain) {
  PlayInPeace();
  Teleport(kOnTheCourse);
  int deaths = 0;
  foundation::Observer::Instance().AddObserver(ObserverKey::PlayerDead, {&Player(), [&deaths] { ++deaths; }});
  Hit();
  Run(1.1f);
  ASSERT_EQ(deaths, 1);

  // The death panel's button acts after the characters' abilities have run; the wave hits before they run again.
  bool hitOnRevival = true;
  foundation::Observer::Instance().AddObserver(ObserverKey::RevivePlayerKey, {&Player(), [&hitOnRevival] {
                                                                                // The exchange clears the flag as it reads it, so
                                                                                // only the first revival is answered with a hit.
                                                                                if (std::exchange(hitOnRevival, false))
                                                                                  Hit();
                                                                              }});
  Tap("Base");
  // Proves that the tap revived the player and the hit was dealt before a second death is waited
  // for.
  ASSERT_FALSE(hitOnRevival);
  Run(1.1f);
  EXPECT_EQ(deaths, 2);
  EXPECT_TRUE(IsOpen<game::DeadUI>());
  EXPECT_FALSE(Control().model->ActiveInScene());
}

TEST_F(PlayerRules, OnlyATakeFromTheWorldIsAnnouncedAndEveryDropIs) {
  PlayInPeace();
  int takes = 0;
  int drops = 0;
  foundation::Observer::Instance().AddObserver(ObserverKey::CarryWorldBrainrot, {&Player(), [&takes] { ++takes; }});
  foundation::Observer::Instance().AddObserver(ObserverKey::StopCarryWorldBrainrot, {&Player(), [&drops] { ++drops; }});
  // A drop with empty hands is posted too, which makes the first of the four drops counted at the
  // end; the three cases add one each.
  Control().OnDrop();
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(Control().GetCarry());

  const struct {
    BrainrotControl* brainrot;
    int takes;
  } cases[] = {{RivalBase().Slots()[0]->Brainrot(), 0},
               {engine::CurrentScene().Find<game::BrainrotReward>()->brainrotControl.Get(), 0},
               {&Lay("kettle_crab", kOnThePlaza), 1}};
  for (const auto& [brainrot, expected] : cases) {
    // Takes are counted anew for each case, while the drops run on through the whole test.
    takes = 0;
    Control().OnCarry(*brainrot);
    EXPECT_EQ(takes, expected) << brainrot->brainrotSo->id;
    Control().OnDrop();
    EXPECT_EQ(brainrot->GetState(), game::BrainrotState::World);
  }
  EXPECT_EQ(drops, 4);
}

TEST_F(PlayerRules, AHitStartsAnUnfinishedTutorialAgain) {
  PlayInPeace(foundation::SaveData::NewGame());
  Lay("kettle_crab", kOnThePlaza).brainrotInteractor->Interact(Player());
  EXPECT_EQ(Save().GetCurrentStep(), 1);
  Control().OnDrop();
  Lay("kettle_crab", kOnThePlaza).brainrotInteractor->Interact(Player());
  // Only the first take moves the tutorial on. The second leaves it at step 1, and the hit puts it
  // back to 0.
  EXPECT_EQ(Save().GetCurrentStep(), 1);
  Hit();
  EXPECT_EQ(Save().GetCurrentStep(), 0);
}

}  // namespace
