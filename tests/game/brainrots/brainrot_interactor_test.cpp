/*
 * Checks the rules for getting a brainrot from the ground, from a rival's base or from the reward
 * stand. Interact judges the request first and may then show an advertisement; when that ends, the
 * request is judged again, since hands, base or offer may have changed. The last test draws from
 * the stand's weighted rarities without a running game.
 */
#include "game/brainrots/brainrot_interactor.h"

#include "game/brainrots/brainrot_reward.h"
#include "support/play_test.h"

namespace {

using catalog::BrainrotRarity;
using game::BrainrotControl;
using game::BrainrotReward;

class Acquiring : public support::PlayTest {
 protected:
  static void ActOn(BrainrotControl& brainrot) { brainrot.brainrotInteractor->Interact(Player()); }
  static BrainrotControl& Loot() { return *RivalBase().Slots()[0]->Brainrot(); }
  static BrainrotReward& Stand() { return *engine::CurrentScene().Find<BrainrotReward>(); }
  static void FillTheBase() {
    while (!Save().GetWarehouse().IsFull()) Save().GetWarehouse().AddItem("kettle_crab");
  }
  static void FillTheHands() { Control().OnCarry(Lay("toadster", kOnThePlaza)); }
};

TEST_F(Acquiring, IsRefusedWithFullHandsOrAFullBaseBeforeAnyAdvertisement) {
  PlayInPeace();
  // One offer from each source: the ground, a rival's base and the stand. All three must be
  // refused with the same words.
  const std::array offers{&Lay("kettle_crab", kOnThePlaza), &Loot(), Stand().brainrotControl.Get()};
  const auto expectRefusals = [&](std::string_view toast) {
    for (BrainrotControl* offer : offers) {
      ActOn(*offer);
      Run(0.5f);
      EXPECT_EQ(Toast(), toast);
      EXPECT_NE(offer->GetState(), game::BrainrotState::Carry);
      EXPECT_FALSE(Providers().stage.Card());
    }
  };
  FillTheBase();
  expectRefusals("Your warehouse is full!");
  FillTheHands();
  // The base is still full here, so this also shows that full hands are reported before a full
  // base.
  expectRefusals("You already have a brainrot!");
}

TEST_F(Acquiring, IsJudgedAgainWhenTheAdvertisementEnds) {
  const struct {
    void (*meanwhile)();
    const char* toast;
  } cases[] = {{Hit, ""}, {FillTheHands, "You already have a brainrot!"}, {FillTheBase, "Your warehouse is full!"}};
  for (const auto& [meanwhile, toast] : cases) {
    // Each case needs a fresh game, since a filled base or full hands would spoil the next one.
    Restart();
    PlayInPeace();
    BrainrotControl& loot = Loot();
    ActOn(loot);
    // Runs between the request and the end of the advertisement, after the first judgement has
    // already let the request through.
    meanwhile();
    WatchAd();
    EXPECT_EQ(loot.GetState(), game::BrainrotState::Base);
    EXPECT_EQ(Toast(), toast);
  }
}

TEST_F(Acquiring, GivesNothingWhenTheStandHasChangedItsOfferMeanwhile) {
  PlayInPeace();
  ActOn(*Stand().brainrotControl);
  // The stand swaps its offer while the advertisement is still pending. The reward belonged to the
  // old offer, so the hands stay empty and the new offer stays on the stand.
  Stand().DespawnBrainrot();
  Stand().SpawnBrainrot();
  WatchAd();
  EXPECT_FALSE(Control().GetCarry());
  EXPECT_TRUE(Stand().brainrotControl);
}

using RewardOdds = support::EngineTest;

TEST_F(RewardOdds, FollowTheWeights) {
  auto& stand = support::Make<BrainrotReward>();
  // The weights add up to 10, so a Rare is due in one draw of ten, about 200 of 2000. The zero
  // comes first, where a draw at the very bottom of the range could wrongly hit it.
  stand.rarityWeights = {{BrainrotRarity::Mythic, 0}, {BrainrotRarity::Common, 9}, {BrainrotRarity::Rare, 1}};
  std::map<BrainrotRarity, int> drawn;
  for (int draw = 0; draw < 2000; ++draw) ++drawn[stand.GetRandomRarity()];
  EXPECT_EQ(drawn[BrainrotRarity::Mythic], 0);
  EXPECT_NEAR(drawn[BrainrotRarity::Rare], 200, 40);

  // Leaves just the entry with weight zero. With nothing to draw from, the first entry is returned
  // and exactly one error is logged.
  stand.rarityWeights.resize(1);
  EXPECT_EQ(stand.GetRandomRarity(), BrainrotRarity::Mythic);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Total rarity weight <= 0")));
}

}  // namespace
