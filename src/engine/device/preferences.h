#pragma once

#include <map>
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

  /// A file that cannot be read is moved aside, and the store starts empty. A value that is neither a number nor a
  /// text is left out, and the file is then copied aside as it was.
  void Load();
  /// Replaces the file in one step. A failure is logged and leaves the old file whole.
  void Flush();
  bool LastFlushFailed() const { return lastFlushFailed_; }

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { values_[std::string(key)] = int64_t{value}; }
  void SetFloat(std::string_view key, float value) { values_[std::string(key)] = double{value}; }
  void SetText(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

 private:
  using Value = std::variant<int64_t, double, std::string>;

  template <class T>
  const T* Find(std::string_view key) const;
  /// Returns the keys that it left out.
  std::vector<std::string> Parse(const std::string& text);
  std::string FreeNameAside();
  void MoveAside(std::string_view reason);

  Disk& disk_;
  std::map<std::string, Value, std::less<>> values_;
  bool lastFlushFailed_ = false;
  bool unreadFileInTheWay_ = false;  ///< It could be neither read nor moved, and must not be overwritten.
};

PreferenceStore& Preferences();

}  // namespace engine
