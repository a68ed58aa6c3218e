#include "foundation/save/save_data.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace foundation {
namespace {

constexpr int kMostStoredSlots = 1'000;

using engine::JsonNode;

template <class T>
void Read(const JsonNode& node, T& value) {
  value = node.Or(value);
}

// Any whole number is a level, however far out of bounds: one beyond 64 bits is read as a fraction-free double.
void ReadLevel(const JsonNode& node, int& level) {
  if (!node) return;
  const double number = node.As<double>();
  if (number != std::trunc(number)) node.Fail("a whole number");
  level = static_cast<int>(std::clamp(number, 0.0, double{kHighestLevel}));
}

std::vector<std::string> ReadTexts(const JsonNode& node) {
  std::vector<std::string> texts;
  for (const JsonNode& item : node.OptionalItems()) texts.push_back(item.Or(""));
  return texts;
}

void ReadPlayer(const JsonNode& node, PlayerData& player) {
  if (const JsonNode text = node["goldStr"]) {
    const auto gold = Money::Parse(text.As<std::string>());
    if (!gold) text.Fail("a decimal integer");
    player.gold = *gold;
  }
  const JsonNode warehouse = node["warehouseData"];
  const JsonNode count = warehouse["maxSlots"];
  const int maxSlots = count ? static_cast<int>(count.IntegerIn(0, kMostStoredSlots)) : WarehouseData::kFirstSlots;
  player.warehouseData = WarehouseData(maxSlots, ReadTexts(warehouse["slots"]));
  ReadLevel(node["lvSpeed"], player.lvSpeed);
  ReadLevel(node["lvRebirth"], player.lvRebirth);
  ReadLevel(node["lvJump"], player.lvJump);
}

}  // namespace

SaveData SaveData::NewGame() { return {.playerData = {.gold = 100, .lvSpeed = 18, .lvJump = 1}}; }

SaveData SaveData::FromJson(std::string_view text) {
  const JsonNode root = JsonNode::Parse(text, "the saved game");
  if (!root.IsObject()) root.Fail("an object");

  SaveData data = NewGame();
  ReadLevel(root["level"], data.level);
  ReadPlayer(root["playerData"], data.playerData);

  const JsonNode settings = root["settingData"];
  Read(settings["musicEnabled"], data.settingData.musicEnabled);
  Read(settings["sfxEnabled"], data.settingData.sfxEnabled);
  Read(settings["vibrationEnabled"], data.settingData.vibrationEnabled);
  Read(settings["zoomCamera"], data.settingData.zoomCamera);

  data.skinSave.unlockedSkins = ReadTexts(root["skinSave"]["unlockedSkins"]);
  Read(root["skinSave"]["currentSkinId"], data.skinSave.currentSkinId);
  ReadLevel(root["tutorialData"]["step"], data.tutorialData.step);
  Read(root["tutorialData"]["completeTutorial"], data.tutorialData.completeTutorial);
  return data;
}

std::string SaveData::ToJson() const {
  const WarehouseData& warehouse = playerData.warehouseData;
  const nlohmann::ordered_json root{
      {"level", level},
      {"playerData",
       {{"goldStr", playerData.gold.ToString()},
        {"warehouseData", {{"maxSlots", warehouse.MaxSlots()}, {"slots", warehouse.Slots()}}},
        {"lvSpeed", playerData.lvSpeed},
        {"lvRebirth", playerData.lvRebirth},
        {"lvJump", playerData.lvJump}}},
      {"settingData",
       {{"musicEnabled", settingData.musicEnabled},
        {"sfxEnabled", settingData.sfxEnabled},
        {"vibrationEnabled", settingData.vibrationEnabled},
        {"zoomCamera", settingData.zoomCamera}}},
      {"skinSave", {{"unlockedSkins", skinSave.unlockedSkins}, {"currentSkinId", skinSave.currentSkinId}}},
      {"tutorialData", {{"step", tutorialData.step}, {"completeTutorial", tutorialData.completeTutorial}}}};
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace foundation
