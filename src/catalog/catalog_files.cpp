/*
 * Turns parsed JSON into the game's catalogues and stops at the first entry that breaks a rule.
 * Brainrots and skins share one reader, which fills the common fields, then calls a reader for the
 * fields of that kind and last the caller's dresser. Upgrade tracks are read one by one, each with
 * a level table, linear coefficients or both. Checks that concern a whole file come after its
 * entries.
 */
#include "catalog/catalog_files.h"

#include <set>

#include "foundation/save/save_data.h"

namespace catalog {
namespace {

using engine::JsonNode;

constexpr int64_t kLargestAmount = std::numeric_limits<int64_t>::max();
constexpr float kLargestCoefficient = 1000;

// The range check comes before the cast, so an oversized number is refused rather than cut down.
int ReadLevel(const JsonNode& node) { return static_cast<int>(node.IntegerIn(0, foundation::kHighestLevel)); }

template <class Item, class ReadRest>
std::vector<Item> ReadItems(const JsonNode& file, ItemClass itemClass, const Dresser& dress, ReadRest readRest) {
  std::vector<Item> items;
  std::set<std::string> ids;
  for (const JsonNode& entry : file.Items()) {
    Item& item = items.emplace_back();
    item.id = entry["id"].As<std::string>();
    // The insertion also tells whether the id is new, so the second of two equal ids fails at its
    // own entry.
    if (item.id.empty() || !ids.insert(item.id).second) entry["id"].Fail("a text that no other entry has");
    item.displayName = entry["name"].As<std::string>();
    item.name = item.displayName;
    // "Blue Cat" becomes "Blue_Cat" here, while displayName keeps its blanks.
    std::ranges::replace(item.name, ' ', '_');
    item.description = entry["description"].Or("");
    item.itemClass = itemClass;
    readRest(item, entry);
    // Last, so that the dresser sees an item whose other fields are already filled.
    dress(item, entry);
  }
  if (items.empty()) file.Fail("an array with at least one entry");
  return items;
}

UpgradeLevelSODatabase ReadTable(const JsonNode& table) {
  std::vector<UpgradeLevelSO> rows;
  for (const JsonNode& row : table.Items()) {
    const auto text = row["cost"].As<std::string>();
    const auto cost = text.empty() ? foundation::Money() : foundation::Money::Parse(text);  // An empty text is 0.
    if (!cost) row["cost"].Fail("decimal digits");
    rows.push_back({ReadLevel(row["level"]), foundation::BigIntegerValue(*cost), row["value"].As<float>()});
  }
  return UpgradeLevelSODatabase(std::move(rows));
}

UpgradeDataSO::UpgradeData ReadTrack(const JsonNode& entry) {
  UpgradeDataSO::UpgradeData track{.type = entry["type"].AsEnum<UpgradeType>({"Speed", "Carry", "Rebirth", "Jump"}),
                                   .baseLevel = ReadLevel(entry["baseLevel"]),
                                   .maxLevel = ReadLevel(entry["maxLevel"])};
  const JsonNode table = entry["levels"];
  if (table) track.UpgradeLevelSO = ReadTable(table);

  // The linear formulas never use a table, so a track that has one may give their numbers too.
  const auto coefficient = [&](std::string_view key) {
    // With a table, a missing key gives 0; without one, the key is read and checked in any case.
    return table && !entry[key] ? 0 : entry[key].NumberIn(0, kLargestCoefficient);
  };
  track.baseValue = coefficient("baseValue");
  track.valueCoefficient = coefficient("valueCoefficient");
  // With a table and no "baseCost", the track keeps the default of its type.
  if (!table || entry["baseCost"]) track.baseCost = entry["baseCost"].Positive();
  track.costCoefficient = coefficient("costCoefficient");
  return track;
}

}  // namespace

ListDataSO ReadBrainrots(const JsonNode& file, const Dresser& dress) {
  return {ReadItems<BrainrotSO>(file, ItemClass::Brainrot, dress, [](BrainrotSO& brainrot, const JsonNode& entry) {
    // An income starts at 1, whereas a skin's price may be 0.
    brainrot.income = entry["income"].IntegerIn(1, kLargestAmount);
    brainrot.rarity = entry["rarity"].AsEnum<BrainrotRarity>(kRarityNames);
  })};
}

SkinDataList ReadSkins(const JsonNode& file, const Dresser& dress) {
  return {ReadItems<SkinData>(file, ItemClass::Skin, dress, [](SkinData& skin, const JsonNode& entry) {
    skin.goldValue = entry["price"].IntegerIn(0, kLargestAmount);
    skin.isDefault = entry["default"].Or(false);
  })};
}

ColorRarityData ReadRarityColors(const JsonNode& file) {
  ColorRarityData data;
  for (size_t i = 0; i < kRarityNames.size(); ++i) {
    // The index serves as both enumerator and name, so kRarityNames must keep the order of
    // BrainrotRarity.
    data.rarityGradients.push_back({static_cast<BrainrotRarity>(i), file[kRarityNames[i]].As<engine::Gradient>()});
  }
  return data;
}

UpgradeDataSO ReadUpgrades(const JsonNode& file) {
  UpgradeDataSO upgrades;
  for (const JsonNode& entry : file.Items()) upgrades.upgradeDatas.push_back(ReadTrack(entry));
  // Carry is a valid type but is not required.
  for (const UpgradeType type : {UpgradeType::Speed, UpgradeType::Jump, UpgradeType::Rebirth}) {
    if (!upgrades.GetData(type)) file.Fail("an array that holds the Speed, Jump and Rebirth tracks");
  }
  return upgrades;
}

}  // namespace catalog
