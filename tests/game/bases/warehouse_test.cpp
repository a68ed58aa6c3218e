/*
 * Plays whole scenes to check how bases store, show, earn from and sell brainrots. What a base
 * holds exists twice, as ids in the saved record and as objects in the slots, and several tests
 * compare the two. Income waits in a slot until it is collected, so money is measured as the
 * change in the saved gold. Random choices are checked over repeated draws.
 */
#include "foundation/timers/time_manager.h"
#include "game/bases/base_pads.h"
#include "game/bases/game_control.h"
#include "game/brainrots/brainrot_interactor.h"
#include "support/play_test.h"

namespace {

using foundation::Money;
using game::GameControl;
using support::Owner;

constexpr int64_t kMostMoney = std::numeric_limits<int64_t>::max();

class Warehouse : public support::PlayTest {
 protected:
  /// Puts a brainrot with that income into the first slot.
  void Stock(int64_t income) {
    game::BrainrotControl& brainrot = Lay("kettle_crab", kOnThePlaza);
    // The income is changed in a copy, so the brainrot's original definition keeps its value. The
    // copy is a member, so it is still there after this call.
    definition_ = *brainrot.brainrotSo;
    definition_.income = income;
    brainrot.Setup(definition_);
    Slot(0).AddBrainrot(brainrot, false);
    pilot.Base().AddBrainrot(brainrot, Slot(0));
  }

  /// The gold that the action brings.
  static Money Gain(void (game::WarehouseSlot::*action)(), game::WarehouseSlot& slot = Slot(0)) {
    const Money before = Save().GetGold();
    (slot.*action)();
    return Save().GetGold() - before;
  }
  static Money Collect() { return Gain(&game::WarehouseSlot::CollectMoney); }
  static Money Sell() { return Gain(&game::WarehouseSlot::SellBrainrotAt); }

 private:
  catalog::BrainrotSO definition_;
};

TEST_F(Warehouse, FiveBotsGetOtherBasesThanThePlayersWhichVariesAfterTheTutorial) {
  PlayInPeace();
  GameControl& game = *GameControl::Global;
  for (const auto& base : game.listBase) {
    if (base->IsPlayerBase()) continue;
    const bool isBots = std::ranges::count(game.IndexBaseBot, base->IDwarehouse()) > 0;
    // Ten slots less the empty ones. A bot's base holds three to seven brainrots, filled from slot
    // 0 without gaps, and a base with neither a bot nor the player stays empty.
    const int stocked = 10 - base->BaseData().EmptySlotCount();
    EXPECT_TRUE(isBots ? stocked >= 3 && stocked <= 7 : stocked == 0) << stocked << " in base " << base->IDwarehouse();
    EXPECT_EQ(base->avaTag->Active(), isBots);
    for (int slot = 0; slot < 10; ++slot) {
      EXPECT_EQ(base->BaseData().GetItemAt(slot).empty(), slot >= stocked) << "base " << base->IDwarehouse();
      EXPECT_EQ(base->Slots()[slot]->Brainrot() != nullptr, slot < stocked) << "base " << base->IDwarehouse();
    }
  }
  EXPECT_EQ(Save().GetWarehouse().EmptySlotCount(), 10);

  std::set<int> playersBases;
  for (int draw = 0; draw < 60; ++draw) {
    game.GeneratePlayer(5);
    std::set<int> taken(game.IndexBaseBot.begin(), game.IndexBaseBot.end());
    taken.insert(game.IndexBasePlayer);
    // Six different numbers mean that the five bots and the player do not share a base.
    EXPECT_EQ(taken.size(), 6);
    playersBases.insert(game.IndexBasePlayer);
  }
  EXPECT_THAT(playersBases, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));

  Restart();
  PlayInPeace(foundation::SaveData::NewGame());
  for (int draw = 0; draw < 20; ++draw) {
    // While the tutorial is not complete, each draw puts the player in base 4.
    GameControl::Global->GeneratePlayer(5);
    EXPECT_EQ(GameControl::Global->IndexBasePlayer, 4);
  }
}

TEST_F(Warehouse, ASlotEarnsWholeMoneyEachSecondAtTheMultiplierOfThatSecond) {
  PlayInPeace();
  Stock(7);
  Run(0.9f);
  EXPECT_EQ(Collect(), 0);
  Run(0.6f);
  Save().UpgradeRebirth(1);
  Run(1);
  // The first payment brought 7. The upgrade came before the second, which therefore counts with
  // the raised multiplier and comes to 10.
  EXPECT_EQ(Slot(0).collectTxt->GetText(), "$17");
  EXPECT_EQ(Collect(), 7 + 10);
  EXPECT_EQ(Gain(&game::WarehouseSlot::CollectMoney, *RivalBase().Slots()[0]), 0);

  Run(2);
  // The price is three times the income of 7.
  EXPECT_EQ(Sell(), 21) << "What was waiting is lost, and the multiplier does not count.";
  Run(2);
  EXPECT_EQ(Collect(), 0);
}

TEST_F(Warehouse, HugeIncomesStopAtTheLargestAmount) {
  PlayInPeace();
  Save().UpgradeRebirth(4);
  Stock(kMostMoney / 2);
  // Three payments of at least half the largest amount would pass it, and so would a sale at three
  // times the income; both must stop at the limit instead of overflowing.
  Run(3.5f);
  EXPECT_EQ(Collect(), kMostMoney);
  EXPECT_EQ(Sell(), kMostMoney);
}

TEST_F(Warehouse, APaymentThatIsAlreadyQueuedDoesNotReachAnEmptiedSlot) {
  PlayInPeace();
  // Set before the brainrot is stocked, so the sale falls due ahead of the slot's first payment,
  // which is then already waiting. That payment has to find the slot empty and add nothing.
  foundation::TimeManager::Global->SetTimeout(Player(), 1, [] { Sell(); });
  Stock(7);
  Run(1.5f);
  EXPECT_EQ(Collect(), 0);
}

TEST_F(Warehouse, ASoldBrainrotTakesNoLinkToItsSlotIntoItsNextLife) {
  PlayInPeace(Owner({"kettle_crab"}));
  game::BrainrotControl& sold = *Slot(0).Brainrot();
  Sell();
  Slot(0).AddBrainrot(Lay("toadster", kOnThePlaza), true);
  ASSERT_EQ(Slot(0).Brainrot(), &sold) << "The pool hands the same object out again.";
  Sell();
  // The object just sold comes out of the pool once more, this time outside the base.
  game::BrainrotControl& reused = Lay("toadster", kOnThePlaza);
  Stock(7);
  // If the object still remembered slot 0, picking it up would clear the item that Stock has put
  // there since.
  Control().OnCarry(reused);
  EXPECT_EQ(Save().GetWarehouse().GetItemAt(0), "kettle_crab");
}

TEST_F(Warehouse, BoughtSlotsOpenTheFloorsUntilThePadIsGone) {
  PlayInPeace(Owner({}, 12));
  game::WarehouseControl& base = pilot.Base();
  auto& pad = *base.upgradeBase->Get<game::UpgradeBaseControl>();
  // Slots bought out of those for sale: 12 less the 10 of a new game, of 20.
  EXPECT_EQ(pad.slotTxt->GetText(), "2/20");
  EXPECT_TRUE(base.floor2->Active());
  pad.UpgradeBase();
  EXPECT_EQ(Toast(), "Not enough Money!");

  for (int slots = 12; slots < 30; ++slots) {
    ASSERT_TRUE(base.upgradeBase->Active());
    // The third floor appears with the twenty-first slot.
    EXPECT_EQ(base.floor3->Active(), slots > 20);
    EXPECT_FALSE(Slot(slots).Object().Active());
    // Prices start with the eleventh slot, so going from 12 to 13 costs entry 2. Exactly the price
    // is added, so the 0 gold at the end shows that each step charged just that.
    Save().AddGold(pad.upgradePrices[slots - 10]);
    pad.UpgradeBase();
    EXPECT_TRUE(Slot(slots).Object().ActiveInScene());
  }
  EXPECT_EQ(Save().GetGold(), 0);
  EXPECT_FALSE(base.upgradeBase->Active());
}

TEST_F(Warehouse, WhatCannotBeShownStaysInTheRecord) {
  std::vector<std::string> stock(32);
  // An id without a definition in the first slot, and a known one beyond the thirty slots shown.
  stock[0] = "retired_creature";
  stock[31] = "kettle_crab";
  PlayInPeace(Owner(stock, 32));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("retired_creature")));

  Control().OnCarry(Lay("toadster", kOnThePlaza));
  Teleport(Slot(0).Object().Position());
  // The slot looks empty but is taken in the record, so placing is not offered there.
  EXPECT_EQ(Prompt(), "");
  Run(1.5f);
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(Save().GetWarehouse().Slots(), stock);
}

TEST_F(Warehouse, TakingPlacingAndEarningGoByTheSlotsShown) {
  // One slot more in the record than a base can show, and every slot shown is taken.
  PlayInPeace(Owner(std::vector<std::string>(30, "kettle_crab"), 31));
  game::BrainrotControl& offer = Lay("toadster", kOnThePlaza);
  // The thirty-first slot of the record is free but cannot be shown, so the warehouse counts as
  // full and the offer stays in the world.
  offer.brainrotInteractor->Interact(Player());
  Run(0.5f);
  EXPECT_EQ(Toast(), "Your warehouse is full!");
  EXPECT_EQ(offer.GetState(), game::BrainrotState::World);

  // A record that counts no slots still shows and pays for what it holds.
  Restart();
  PlayInPeace(Owner({"kettle_crab"}, 0));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"maxSlots\"")));
  // The count of 0 is raised to the ten of a new game, so the stored crab has a slot in which it
  // is shown and earns.
  EXPECT_EQ(Save().GetWarehouse().MaxSlots(), 10);
  EXPECT_TRUE(Slot(9).Object().ActiveInScene());
  ASSERT_TRUE(Slot(0).Brainrot());
  Run(1.5f);
  EXPECT_GT(Collect(), 0);
}

TEST_F(Warehouse, OnlyVisitsToOtherBasesAreReported) {
  PlayInPeace();
  for (const engine::Vec3 place :
       {RivalBase().Slots()[9]->Object().Position(), Slot(9).Object().Position(), kOnThePlaza})
    Teleport(place);
  // The way leads through a rival base, the player's own base and the plaza. Entering and leaving
  // the first are reported, and the own base adds nothing to either count.
  EXPECT_EQ(events.Count("join_base_bot"), 1);
  EXPECT_EQ(events.Count("out_base_bot"), 1);
}

}  // namespace
