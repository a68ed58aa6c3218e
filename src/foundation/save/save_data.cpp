/*
 * Turns the saved game into JSON text and back. Reading starts from the values of a new game and
 * overwrites them member by member, so a missing or damaged member does not cost the others, and
 * each repair is noted for the caller. A text whose root is not an object, or has no known member,
 * is refused as a whole. Both directions spell out the same member names, so a renaming has to be
 * made in both.
 */
#include "foundation/save/save_data.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace foundation {
namespace {

using engine::JsonNode;

/// Beyond what a base can show, which stays in the record. A base never has fewer slots than a new game.
constexpr int kMostStoredSlots = 1'000;

// The top-level names that `FromJson` reads and `ToJson` writes; a new one belongs here too.
constexpr std::array kRecordMembers{"level", "playerData", "settingData", "skinSave", "tutorialData"};

/// Reads one member at a time. A damaged one takes the nearest value that the game could have saved, or else keeps
/// the value it was given, and is described in `mended`. A missing one keeps its value silently.
class MemberReader {
 public:
  explicit MemberReader(std::vector<std::string>& mended) : mended_(mended) {}

  void Whole(const JsonNode& node, int& value, int min, int max) {
    if (!node) return;
    if (!node.IsNumber()) return Mend(node, "a whole number", value);
    const double number = node.As<double>();
    // Clamped while still a `double`, because converting one that is outside the range of `int` is
    // undefined. With limits 0 and 100, 7.6 becomes 8 and 250 becomes 100, and both are noted
    // since the result differs from the number; 7.0 passes without a note.
    value = static_cast<int>(std::clamp(std::round(number), static_cast<double>(min), static_cast<double>(max)));
    if (value != number) Mend(node, fmt::format("a whole number from {} to {}", min, max), value);
  }

  void Fraction(const JsonNode& node, float& value, float min, float max) {
    if (!node) return;
    if (!node.IsNumber()) return Mend(node, "a number", value);
    const double number = node.As<double>();
    const double nearest = std::clamp(number, double{min}, double{max});
    value = static_cast<float>(nearest);
    // Compares the doubles, not the stored `float`: 0.3 has no exact `float`, so comparing that
    // would report an undamaged value.
    if (nearest != number) Mend(node, fmt::format("a number from {} to {}", min, max), value);
  }

  void Flag(const JsonNode& node, bool& value) {
    if (!node) return;
    if (!node.IsBool()) return Mend(node, "true or false", value);
    value = node.As<bool>();
  }

  void Text(const JsonNode& node, std::string& value) {
    if (!node) return;
    if (!node.IsText()) return Mend(node, "a text", fmt::format("\"{}\"", value));
    value = node.As<std::string>();
  }

  void Gold(const JsonNode& node, Money& value) {
    if (!node) return;
    const std::string text = node.IsText() ? node.As<std::string>() : "";
    // The length is checked first, so a text that is too long is never parsed. It is noted like
    // one that does not parse, and `value` stays as it was.
    const auto gold = text.size() <= kLongestGold ? Money::Parse(text) : std::nullopt;
    if (!gold) {
      return Mend(node, fmt::format("a text of at most {} decimal digits", kLongestGold),
                  fmt::format("\"{}\"", value.ToString()));
    }
    value = *gold;
  }

  /// A null entry is read as "". Another entry that is not a text becomes `replacement`, or is left out without one.
  void Texts(const JsonNode& node, std::vector<std::string>& values, const std::optional<std::string>& replacement) {
    if (!node) return;
    if (!node.IsArray()) return Mend(node, "an array of texts", "empty");
    values.clear();
    for (const JsonNode& item : node.Items()) {
      if (!item || item.IsText()) {
        values.push_back(item.Or(""));
      } else if (replacement) {
        // Keeps the later entries in their places: with "x" as the replacement, ["a", 5, "b"]
        // becomes ["a", "x", "b"], and without one it becomes ["a", "b"].
        values.push_back(*replacement);
        Mend(item, "a text", fmt::format("\"{}\"", *replacement));
      } else {
        mended_.push_back(fmt::format("{}; it is left out", item.Complaint("a text")));
      }
    }
  }

  /// A missing node for a member that is not an object, whose members then all keep their values.
  JsonNode Object(const JsonNode& node) {
    if (!node || node.IsObject()) return node;
    mended_.push_back(fmt::format("{}; its members are those of a new game", node.Complaint("an object")));
    return {};
  }

 private:
  template <class T>
  void Mend(const JsonNode& node, std::string_view expected, const T& now) {
    mended_.push_back(fmt::format("{}; it is now {}", node.Complaint(expected), now));
  }

  // Belongs to the caller and has to outlive the reader.
  std::vector<std::string>& mended_;
};

void ReadPlayer(MemberReader& read, const JsonNode& node, PlayerData& player) {
  read.Gold(node["goldStr"], player.gold);

  const JsonNode warehouse = read.Object(node["warehouseData"]);
  std::vector<std::string> slots;
  // A damaged slot becomes `EMPTY` instead of being left out, so the slots after it do not move
  // and the length still serves for the count below.
  read.Texts(warehouse["slots"], slots, std::string(WarehouseData::EMPTY));
  // Without a count, the list says how many slots were bought.
  const JsonNode count = warehouse["maxSlots"];
  // The 0 is only a placeholder, as `Whole` overwrites it with any number. Otherwise the length of
  // the list is used within the limits: 1,500 slots give 1,000.
  int maxSlots =
      count.IsNumber() ? 0 : std::clamp(static_cast<int>(slots.size()), WarehouseData::kFirstSlots, kMostStoredSlots);
  // A count that is present but not a number is noted here, and the length worked out above stays.
  read.Whole(count, maxSlots, WarehouseData::kFirstSlots, kMostStoredSlots);
  player.warehouseData = WarehouseData(maxSlots, std::move(slots));

  read.Whole(node["lvSpeed"], player.lvSpeed, 0, kHighestLevel);
  read.Whole(node["lvRebirth"], player.lvRebirth, 0, kHighestLevel);
  read.Whole(node["lvJump"], player.lvJump, 0, kHighestLevel);
}

}  // namespace

// `FromJson` starts from this too, so a number changed here is also what an older record without
// that member loads with.
SaveData SaveData::NewGame() { return {.playerData = {.gold = 100, .lvSpeed = 18, .lvJump = 1}}; }

SaveData SaveData::FromJson(std::string_view text, std::vector<std::string>* mended) {
  const JsonNode root = JsonNode::ParseSalvaging(text, "the saved game");
  if (!root.IsObject()) root.Fail("an object");
  // Missing members are silent, so without this check an unrelated object would load as a new game
  // with no note at all.
  if (std::ranges::none_of(kRecordMembers, [&](const char* member) { return bool(root[member]); })) {
    root.Fail(fmt::format("an object with one of the members {}", fmt::join(kRecordMembers, ", ")));
  }

  // Takes the notes when the caller passed no list, since the reader needs one to write to.
  std::vector<std::string> notes;
  MemberReader read(mended ? *mended : notes);
  SaveData data = NewGame();
  read.Whole(root["level"], data.level, 0, kHighestLevel);
  ReadPlayer(read, read.Object(root["playerData"]), data.playerData);

  const JsonNode settings = read.Object(root["settingData"]);
  read.Flag(settings["musicEnabled"], data.settingData.musicEnabled);
  read.Flag(settings["sfxEnabled"], data.settingData.sfxEnabled);
  read.Flag(settings["vibrationEnabled"], data.settingData.vibrationEnabled);
  read.Fraction(settings["zoomCamera"], data.settingData.zoomCamera, 0, 1);

  const JsonNode skins = read.Object(root["skinSave"]);
  // No replacement is given, so a damaged entry is dropped and the list gets shorter.
  read.Texts(skins["unlockedSkins"], data.skinSave.unlockedSkins, std::nullopt);
  read.Text(skins["currentSkinId"], data.skinSave.currentSkinId);

  const JsonNode tutorial = read.Object(root["tutorialData"]);
  read.Whole(tutorial["step"], data.tutorialData.step, 0, kHighestLevel);
  read.Flag(tutorial["completeTutorial"], data.tutorialData.completeTutorial);
  return data;
}

std::string SaveData::ToJson() const {
  const WarehouseData& warehouse = playerData.warehouseData;
  // A braced list becomes an object only if each of its items is a pair that begins with a text; a
  // single other item would make it an array. The ordered type keeps the members in the order
  // written here.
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
  // The -1 puts everything on one line. Invalid UTF-8 in a text is written as the replacement
  // character, where the default handler would throw and nothing would be saved.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace foundation
