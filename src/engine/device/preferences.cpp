/*
 * Keeps settings in a map and carries them to and from a JSON file. `Load` fills the map and puts
 * a damaged file aside under a free name; the setters change only memory, and `Flush` writes the
 * whole map out. Two flags set on the way decide whether `Flush` may replace the file:
 * `fileUnread_` bars it for good, `unreadFileInTheWay_` only until the file can be renamed.
 */
#include "engine/device/preferences.h"

#include <utility>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {

void PreferenceStore::Load() {
  std::string text;
  try {
    if (!disk_.Size(kFileName)) return;
    text = disk_.Read(kFileName);
  } catch (const std::system_error& error) {
    // A read that fails, for want of permission say, says nothing of what the file holds.
    fileUnread_ = true;
    log::Error("The preferences cannot be read ({}); {} is left as it is, and this game will not be saved",
               error.what(), disk_.Describe(kFileName));
    return;
  }

  std::vector<std::pair<std::string, std::string>> leftOut;
  try {
    leftOut = Parse(text);
  } catch (const DataError& error) {
    // `Parse` fills the members directly, so anything it stored before throwing must go.
    values_.clear();
    illFormedTexts_.clear();
    MoveAside(error.what());
    return;
  }
  if (leftOut.empty()) return;
  // The next write would lose those values, so the file as it is goes aside first.
  try {
    const std::string copy = FreeNameAside();
    disk_.Write(copy, text);
    disk_.Sync(copy);
    for (const auto& [key, wrong] : leftOut) {
      log::Error("The preference \"{}\" {} and is left out; the file as it was is now {}", key, wrong,
                 disk_.Describe(copy));
    }
  } catch (const std::system_error& error) {
    // The original now holds the only copy of the values left out. The flag makes `Flush` move it
    // aside before writing.
    unreadFileInTheWay_ = true;
    std::vector<std::string> keys;
    for (const auto& [key, wrong] : leftOut) keys.push_back(key);
    log::Error("The preferences \"{}\" are left out, and the file cannot be copied aside ({})",
               fmt::join(keys, "\", \""), error.what());
  }
}

std::vector<std::pair<std::string, std::string>> PreferenceStore::Parse(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> leftOut;
  for (const auto& [key, value] : JsonNode::ParseSalvaging(text, kFileName).Members()) {
    if (value.IsInteger()) {
      values_[key] = value.As<int64_t>();
    } else if (value.IsNumber()) {
      values_[key] = value.As<double>();
    } else if (value.IsText()) {
      values_[key] = value.As<std::string>();
    } else {
      // Drops a value stored earlier under the same key, so that a key reported as left out also
      // reads as its fallback.
      values_.erase(key);
      if (auto bytes = value.IllFormedText()) illFormedTexts_[key] = std::move(*bytes);
      leftOut.emplace_back(key, value.Damage().value_or("is neither a number nor a text"));
    }
  }
  return leftOut;
}

std::string PreferenceStore::FreeNameAside() {
  std::string name;
  // Takes the first number with no file, so earlier copies survive: with
  // `preferences.json.damaged-1` there, the result ends in 2.
  for (int number = 1; name.empty() || disk_.Size(name); ++number) {
    name = fmt::format("{}.damaged-{}", kFileName, number);
  }
  return name;
}

void PreferenceStore::MoveAside(std::string_view reason) {
  try {
    const std::string name = FreeNameAside();
    disk_.Rename(kFileName, name);
    unreadFileInTheWay_ = false;
    log::Error("The preferences are damaged ({}); the file is now {}", reason, disk_.Describe(name));
  } catch (const std::system_error& error) {
    unreadFileInTheWay_ = true;
    log::Error("The preferences are damaged ({}) and cannot be moved aside ({})", reason, error.what());
  }
}

void PreferenceStore::Flush() {
  // Every early return below counts as a failure; only a finished rename clears this.
  lastFlushFailed_ = true;
  if (fileUnread_) return;  // Said at the start.
  // Each flush tries the move again, and a rename that works clears the flag.
  if (unreadFileInTheWay_) MoveAside("see above");
  if (unreadFileInTheWay_) return;

  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    nlohmann::json& member = document[key];
    // Stores the held type itself, so an integer is read back as an integer and 2.0, written with
    // its point, as a double.
    std::visit([&](const auto& held) { member = held; }, value);
  }
  const std::string sideFile = fmt::format("{}.new", kFileName);
  try {
    // An ill-formed byte in a text is written as the replacement character. The default handler
    // would throw an error that the catch below does not take.
    disk_.Write(sideFile, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    // Must come before the rename, or a power cut could leave the real name on unfinished
    // contents.
    disk_.Sync(sideFile);
    disk_.Rename(sideFile, kFileName);
    lastFlushFailed_ = false;
  } catch (const std::system_error& error) {
    log::Error("The preferences could not be saved to {}: {}", disk_.Describe(kFileName), error.what());
  }
}

void PreferenceStore::Put(std::string_view key, Value value) {
  if (const auto found = illFormedTexts_.find(key); found != illFormedTexts_.end()) illFormedTexts_.erase(found);
  values_[std::string(key)] = std::move(value);
}

std::optional<std::string> PreferenceStore::GetIllFormedText(std::string_view key) const {
  const auto found = illFormedTexts_.find(key);
  return found == illFormedTexts_.end() ? std::nullopt : std::optional(found->second);
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  // A value of another type gives null here, with no conversion: after `SetInt`, `GetFloat`
  // returns its fallback.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int64_t>(key);
  // A stored integer may be wider than `int`; 3000000000 gives the fallback where `int` has 32
  // bits, not a wrapped number.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

}  // namespace engine
