#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/disk.h"

namespace engine {

/// Integers, floats and texts by key, kept in one JSON file. A value of another type reads as the fallback.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit PreferenceStore(Disk& disk) : disk_(disk) {}

  /// A file that is not JSON is moved aside, and the store starts empty. A value that is neither a number nor a
  /// well-formed text, or that lies too deep, is left out, and the file is then copied aside as it was. A file that
  /// the disk will not hand over is no damage: it stays where it is, the store starts empty and is never written.
  void Load();
  /// Replaces the file in one step. A failure is logged and leaves the old file whole.
  void Flush();
  bool LastFlushFailed() const { return lastFlushFailed_; }

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = "") const;

  /// A text that was left out for holding an ill-formed byte, as its bytes, for a reader that can make something of
  /// them; none once the key is set.
  std::optional<std::string> GetIllFormedText(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Put(key, int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Put(key, double{value}); }
  void SetText(std::string_view key, std::string value) { Put(key, std::move(value)); }

 private:
  using Value = std::variant<int64_t, double, std::string>;

  void Put(std::string_view key, Value value);

  template <class T>
  const T* Find(std::string_view key) const;
  /// Returns what it left out: each key, and what is wrong with its value.
  std::vector<std::pair<std::string, std::string>> Parse(const std::string& text);
  std::string FreeNameAside();
  void MoveAside(std::string_view reason);

  Disk& disk_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> illFormedTexts_;
  bool lastFlushFailed_ = false;
  bool fileUnread_ = false;          ///< The disk would not hand it over, so nothing may be written over it.
  bool unreadFileInTheWay_ = false;  ///< It could be neither read nor moved, and must not be overwritten.
};

PreferenceStore& Preferences();

}  // namespace engine
