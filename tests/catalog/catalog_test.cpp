/*
 * Checks that catalog data is read from JSON, refused when malformed, and looked up correctly. The
 * readers turn parsed nodes into upgrade tracks, item lists and skins, and throw a DataError that
 * names the file, the entry counted from one, and the key. The tracks are then asked for costs and
 * values, which come from a formula or from a table of levels.
 */
#include "catalog/catalog_files.h"
#include "support/test_engine.h"

namespace catalog {
namespace {

using engine::JsonNode;
using enum UpgradeType;
using testing::ElementsAre;
using testing::HasSubstr;

using CatalogTest = support::EngineTest;

// The readers call a dresser for their items. This one adds nothing, since these tests look at the
// plain data.
const Dresser kUndressed = [](ItemSO&, const JsonNode&) {};

// Speed has no table and is priced by formula, Jump has a table of three levels, and Rebirth has a
// table with nothing in it. Carry is left out, so asking for it gives 0.
UpgradeDataSO Tracks() {
  return ReadUpgrades(JsonNode::Parse(R"([
    {"type": "Speed", "baseLevel": 1, "maxLevel": 9, "baseValue": 2, "valueCoefficient": 3, "baseCost": 100,
     "costCoefficient": 1.5},
    {"type": "Jump", "baseLevel": 1, "maxLevel": 3, "baseValue": 5, "valueCoefficient": 2, "levels": [
      {"level": 1, "cost": "10", "value": 1}, {"level": 2, "cost": "20", "value": 2},
      {"level": 3, "cost": "40", "value": 3}]},
    {"type": "Rebirth", "baseLevel": 0, "maxLevel": 3, "levels": []}])",
                                      "tracks"));
}

TEST(UpgradeTracks, CostsAreCutAtEveryStepAndValuesAreLinearOrGeometric) {
  const UpgradeDataSO tracks = Tracks();
  EXPECT_EQ(tracks.GetCost(Speed, 0), 100);
  // Each step is cut to a whole number before the next: 100, 150, 225, 337, 505. Cutting once at
  // the end would give 506.
  EXPECT_EQ(tracks.GetCost(Speed, 5), 505);
  // Three levels starting from level 2 cost the prices of levels 2, 3 and 4.
  EXPECT_EQ(tracks.GetTotalCost(Speed, 2, 3), 150 + 225 + 337);
  EXPECT_EQ(tracks.GetTotalCost(Speed, 2, 0), 0);
  // The fixed forms are linear from level 1: 2 + 3 * 2 = 8 here, and 100 + 1.5 * 2 = 103 for the
  // cost. GetValue is geometric: 2 * 3 * 3 = 18.
  EXPECT_EQ(tracks.GetValueFixed(Speed, 3), 8);
  EXPECT_EQ(tracks.GetValue(Speed, 3), 18);
  EXPECT_EQ(tracks.GetCostFixed(Speed, 3), 103);
  EXPECT_EQ(tracks.GetTotalCost(Carry, 1, 1), 0);
}

TEST(UpgradeTracks, APriceIsTheSameWhicheverPriceCameBefore) {
  const UpgradeDataSO fresh = Tracks();
  const foundation::Money far = fresh.GetCost(Speed, 1'500);
  UpgradeDataSO tracks = Tracks();
  // The levels jump ahead, go back by one and return near the start, so a price that depended on
  // earlier calls would differ from the fresh one.
  for (const int level : {1'000, 1'500, 1'499, 5}) tracks.GetCost(Speed, level);
  EXPECT_EQ(tracks.GetCost(Speed, 1'500), far);
  EXPECT_EQ(tracks.GetTotalCost(Speed, 1'499, 2), Tracks().GetCost(Speed, 1'499) + far);
  tracks.upgradeDatas[0].costCoefficient = 2;
  // A coefficient changed after prices were asked for takes effect at once: 100 * 2 * 2 = 400.
  EXPECT_EQ(tracks.GetCost(Speed, 3), 400);
}

TEST(UpgradeTracks, ATableChargesForTheLevelsReachedAndHoldsItsLastValue) {
  const UpgradeDataSO tracks = Tracks();
  // A table charges for the levels being reached: from level 1 two levels up is 20 + 40. The
  // formula tracks charge from the current level instead.
  EXPECT_EQ(tracks.GetTotalCost(Jump, 1, 2), 60);
  EXPECT_EQ(tracks.GetCost(Jump, 10), 0);
  // Past the table the value stays at the last entry, while the cost drops to 0.
  EXPECT_EQ(tracks.GetValue(Jump, 10), 3);
  EXPECT_EQ(tracks.GetValue(Jump, 0), 0);
  // 5 + 2 * (3 - 1) = 9, where the table says 3.
  EXPECT_EQ(tracks.GetValueFixed(Jump, 3), 9) << "the linear value ignores the table";
  EXPECT_EQ(tracks.GetValue(Rebirth, 1), 0);
}

TEST_F(CatalogTest, AnEmptyCostIsNothingAndAnyOtherTextThatIsNoNumberIsRefused) {
  // Jump is the third entry, which is why the errors below name entry 3. Doubled braces are
  // literal ones for fmt, and the single pair takes the cost.
  const auto jumpTrack = [](std::string_view cost) {
    return ReadUpgrades(JsonNode::Parse(fmt::format(R"([
      {{"type": "Speed", "baseLevel": 1, "maxLevel": 9, "baseValue": 2, "valueCoefficient": 3, "baseCost": 100,
        "costCoefficient": 1.5}},
      {{"type": "Rebirth", "baseLevel": 0, "maxLevel": 3, "levels": []}},
      {{"type": "Jump", "baseLevel": 1, "maxLevel": 3, "levels": [
        {{"level": 2, "cost": "{}", "value": 1}}, {{"level": 3, "cost": "40", "value": 2}}]}}])",
                                                    cost),
                                        "upgrades.json"));
  };
  EXPECT_EQ(jumpTrack("").GetTotalCost(Jump, 1, 2), 40);
  EXPECT_EQ(jumpTrack("25").GetTotalCost(Jump, 1, 2), 65);
  // Common number parsers would accept some of these, such as 1e3 as 1000, so the reader has to be
  // stricter than they are.
  for (const char* cost : {" ", "1e3", "0x10"}) {
    EXPECT_THAT([&] { jumpTrack(cost); },
                testing::ThrowsMessage<engine::DataError>(HasSubstr("upgrades.json: entry 3: \"levels\"")))
        << cost;
  }
}

TEST_F(CatalogTest, ARarityPickIsEvenWithinTheRarityAndReportsAnEmptyOne) {
  const ListDataSO list = ReadBrainrots(JsonNode::Parse(R"([
    {"id": "a", "name": "A", "rarity": "Rare", "income": 1}, {"id": "b", "name": "B", "rarity": "Epic", "income": 1},
    {"id": "c", "name": "C", "rarity": "Rare", "income": 1}])",
                                                        "list"),
                                        kUndressed);
  std::map<std::string, int> picks;
  for (int i = 0; i < 1000; ++i) ++picks[list.GetBrainrotByRarity(BrainrotRarity::Rare)->id];
  // Over 1000 even picks the standard deviation is about 16, so a margin of 60 rarely fails by
  // chance. The sum below shows that the Epic item was not drawn.
  EXPECT_NEAR(picks["a"], 500, 60);
  EXPECT_EQ(picks["a"] + picks["c"], 1000);

  EXPECT_EQ(list.GetBrainrotByRarity(BrainrotRarity::Secret), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Brainrots in rarity Secret is null")));
}

TEST_F(CatalogTest, ASkinIndexPastTheEndGivesTheLastAndANegativeOneNone) {
  const SkinDataList list{std::vector<SkinData>(2)};
  // Both skins are made alike, so a search by contents from the front would give 0. Getting 1
  // shows which element was returned.
  EXPECT_EQ(list.GetSkinIndex(list.GetByIndex(7)), 1);
  EXPECT_EQ(list.GetSkinIndex(list.GetByIndex(-1)), -1);
  EXPECT_EQ(SkinDataList{}.GetByIndex(0), nullptr);
}

TEST_F(CatalogTest, TwoEntriesWithOneIdentifierAreRefused) {
  // The second entry also lacks a name and a price, yet the error names its identifier: the
  // duplicate is noticed first.
  const auto file = JsonNode::Parse(R"([{"id": "a", "name": "A", "price": 0}, {"id": "a"}])", "skins.json");
  EXPECT_THAT([&] { ReadSkins(file, kUndressed); },
              testing::ThrowsMessage<engine::DataError>(HasSubstr("skins.json: entry 2: \"id\"")));
}

}  // namespace
}  // namespace catalog
