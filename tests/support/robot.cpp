/*
 * Plays the game in rounds: fetch a brainrot, bring it home, collect the gold and spend it. What
 * has been brought home and the jump level set the next ambition, which in turn decides what to
 * fetch and which upgrades to buy. The decisions read the save and the course plan, while the
 * pilot carries them out through the game's own controls. The diary keeps the times of the firsts
 * and the rebirths, and counts the deaths.
 */
#include "support/robot.h"

#include "content/catalogs.h"
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "foundation/save/save_data_manager.h"
#include "game/bases/base_pads.h"
#include "game/brainrots/brainrot_control.h"

namespace support {
namespace {

using catalog::BrainrotRarity;
using catalog::UpgradeType;

constexpr float kPatienceGoingOut = 24;  ///< Three waves.
constexpr float kLongPatience = 300;     ///< For the way home, and for the next Celestial to appear.
constexpr int kSlotShare = 4;  ///< A slot is bought when it costs less than one part in this many of the gold.

foundation::SaveDataManager& Save() { return *foundation::SaveDataManager::Global; }
const catalog::UpgradeDataSO& Tracks() { return content::GameCatalogs().upgrades; }

BrainrotRarity Shifted(BrainrotRarity rarity, int steps) {
  const int last = static_cast<int>(BrainrotRarity::Celestial);
  return static_cast<BrainrotRarity>(std::clamp(static_cast<int>(rarity) + steps, 0, last));
}

bool CanAfford(UpgradeType track, int level, int levels) {
  return Tracks().GetTotalCost(track, level, levels) <= Save().GetGold();
}

int PoorestSlot() {
  const auto& slots = Pilot::Base().Slots();
  const auto income = [](const auto& slot) { return slot->Brainrot()->brainrotSo->income; };
  const auto end = slots.begin() + Pilot::Base().BaseData().MaxSlots();
  // Every slot up to `MaxSlots` must hold a brainrot here, which is why `MakeRoom` asks only when
  // the base is full. Among equals the first slot wins.
  return static_cast<int>(std::ranges::min_element(slots.begin(), end, {}, income) - slots.begin());
}

}  // namespace

Robot::Robot(TestEngine& engine) : pilot_(engine), plan_(engine::ReadAsset("map.json")) {}

void Robot::PlayRound() {
  Fetch();
  pilot_.patience = kLongPatience;
  if (!pilot_.GoHome()) {
    ++diary.deaths;
    pilot_.Revive();
  }
  if (const game::BrainrotControl* brainrot = Pilot::Player().BrInHand()) {
    pilot_.Place();
    // `emplace` leaves an existing entry alone, so the time stays that of the first of its rarity.
    diary.broughtHome.emplace(brainrot->brainrotSo->rarity, engine::Time().now);
  }
  pilot_.Collect();
  // Room is made after the gold is in and before the upgrades, so that a slot has first call on
  // the gold and the next round's brainrot finds a place.
  MakeRoom();
  BuyJump();
  BuySpeed();
  if (!diary.tutorial && Save().IsCompleteTutorial()) diary.tutorial = engine::Time().now;
  Rebirth();
}

int Robot::JumpLevelFor(BrainrotRarity zone) const {
  int level = 1;
  for (const auto& wall : plan_.breakwaters) {
    // Only walls in the zones before the target count. If those need levels 2 and 4, the answer is
    // 4.
    if (plan_.ZoneAt(wall.z).rarity < zone) level = std::max(level, wall.jumpLevel);
  }
  return level;
}

BrainrotRarity Robot::Ambition() const {
  if (diary.broughtHome.empty()) return BrainrotRarity::Common;
  // The map is ordered by rarity, so its last entry is the best so far.
  const BrainrotRarity best = diary.broughtHome.rbegin()->first;
  return JumpLevelFor(Shifted(best, 1)) <= Save().GetLevelJump() ? Shifted(best, 1) : best;
}

void Robot::Fetch() {
  BrainrotRarity zone = Ambition();
  pilot_.patience = zone == BrainrotRarity::Celestial ? kLongPatience : kPatienceGoingOut;
  while (!pilot_.Take(zone) && !Pilot::Player().IsWaveHit) {
    // Each failure lowers the aim by at least one zone, and further if the pilot has not come that
    // far. At Common it stays and tries again, until it carries something or a wave hits.
    zone = std::min(Shifted(zone, -1), plan_.ZoneAt(Pilot::Position().z - content::trench::kHalfLength).rarity);
  }
}

void Robot::MakeRoom() {
  const foundation::WarehouseData& record = Pilot::Base().BaseData();
  if (!record.IsFull()) return;
  const auto& prices = Pilot::Base().upgradeBase->Get<game::UpgradeBaseControl>()->upgradePrices;
  // The count of slots bought so far is also the index of the next price: after three, it is
  // `prices[3]`. Past the last price only selling is left.
  const size_t bought = record.MaxSlots() - foundation::WarehouseData::kFirstSlots;
  if (bought < prices.size() && prices[bought] * kSlotShare <= Save().GetGold()) {
    pilot_.BuySlot();
  } else {
    pilot_.Sell(PoorestSlot());
  }
}

void Robot::BuyJump() {
  const auto isWanted = [&] {
    const int level = Save().GetLevelJump();
    // Aims one zone beyond the ambition. A level bought may raise the ambition itself, so the loop
    // asks afresh after each tap.
    return level < JumpLevelFor(Shifted(Ambition(), 1)) && CanAfford(UpgradeType::Jump, level, 1);
  };
  if (!isWanted()) return;
  pilot_.OpenJumpShop();
  while (isWanted()) pilot_.thumbs.Tap("JumpShopUI/Buy");
  pilot_.ClosePanels();
}

// It saves up for a jump level once that costs less than the next ten speed levels.
void Robot::BuySpeed() {
  const auto isWanted = [&](int levels) {
    const int jump = Save().GetLevelJump();
    const int speed = Save().GetLevelSpeed();
    const bool isSaving =
        jump < JumpLevelFor(Shifted(Ambition(), 1)) &&
        Tracks().GetTotalCost(UpgradeType::Jump, jump, 1) < Tracks().GetTotalCost(UpgradeType::Speed, speed, 10);
    return !isSaving && CanAfford(UpgradeType::Speed, speed, levels);
  };
  if (!isWanted(1)) return;
  pilot_.OpenSpeedShop();
  // Biggest offers first: gold for 17 levels goes as 10, 5, 1 and 1, unless saving for a jump
  // level cuts in.
  for (const int levels : {10, 5, 1}) {
    while (isWanted(levels)) pilot_.thumbs.Tap(fmt::format("Offer {}/Buy", levels));
  }
  pilot_.ClosePanels();
}

void Robot::Rebirth() {
  const int level = Save().GetLevelRebirth();
  if (level >= Tracks().GetData(UpgradeType::Rebirth)->maxLevel) return;
  // The price of a rebirth is a speed level to have reached, not gold.
  if (static_cast<float>(Save().GetLevelSpeed()) < Tracks().GetCostFixed(UpgradeType::Rebirth, level)) return;
  pilot_.Open("InGameUI/Rebirth");
  pilot_.thumbs.Tap("RebirthUI/Rebirth");
  pilot_.ClosePanels();
  if (Save().GetLevelRebirth() > level) diary.rebirths.push_back(engine::Time().now);
}

}  // namespace support
