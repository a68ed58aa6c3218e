#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace engine {

/// Says which file and entry are wrong, and what was expected. Unless its thrower's caller catches it, it ends
/// the run.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A read-only place in a JSON document that knows where it is. Every read checks the type and throws a `DataError`
/// such as `assets/creatures.json: entry 12: "income" must be an integer from 1 to 100`.
class JsonNode {
 public:
  /// A missing value.
  JsonNode() = default;
  /// `source` names the text in errors.
  static JsonNode Parse(std::string_view text, std::string source);
  /// For what the data folder holds. The same, except that a text with an ill-formed byte, a number beyond a
  /// double's range and a value nested too deeply cost only themselves: each is a damaged value, of none of the
  /// types below.
  static JsonNode ParseSalvaging(std::string_view text, std::string source);

  /// A member of an object. One that is missing or null fails only when it is read without a fallback.
  JsonNode operator[](std::string_view key) const;
  /// False for a missing or null value.
  explicit operator bool() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;
  /// What is wrong with a damaged value, such as "holds an ill-formed byte"; none for a sound one.
  std::optional<std::string_view> Damage() const;
  /// The bytes of a damaged text, its escapes resolved.
  std::optional<std::string> IllFormedText() const;

  /// The entries of an array.
  std::vector<JsonNode> Items() const;
  /// The same, but none for a missing value.
  std::vector<JsonNode> OptionalItems() const { return *this ? Items() : std::vector<JsonNode>{}; }
  /// The members of an object, in the order written.
  std::vector<std::pair<std::string, JsonNode>> Members() const;

  /// `T` is bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4 (arrays of numbers), Color ("#rrggbb"),
  /// Gradient (an array of evenly spaced colours) or Curve (an array of [time, value, slope]).
  template <class T>
  T As() const;

  /// `fallback` for a missing value; a value of the wrong type is still an error.
  template <class T>
  T Or(T fallback) const {
    return *this ? As<T>() : fallback;
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> values;
    for (const JsonNode& item : Items()) values.push_back(item.As<T>());
    return values;
  }

  int64_t IntegerIn(int64_t min, int64_t max) const;
  float NumberIn(float min, float max) const;
  /// A number above 0.
  float Positive() const;

  /// The enumerator whose name the text is; `names` lists them in order of value.
  template <class Enum>
  Enum AsEnum(std::span<const std::string_view> names) const {
    return static_cast<Enum>(IndexIn(names));
  }
  template <class Enum>
  Enum AsEnum(std::initializer_list<std::string_view> names) const {
    return static_cast<Enum>(IndexIn({names.begin(), names.size()}));
  }

  /// Compact JSON text.
  std::string Dump() const;
  /// Throws "<this place> must be <expected>".
  [[noreturn]] void Fail(std::string_view expected) const;
  /// The text that `Fail` throws, for a reader that goes on. It also says what is wrong with a damaged value.
  std::string Complaint(std::string_view expected) const;

 private:
  using Value = nlohmann::ordered_json;

  JsonNode(std::shared_ptr<const Value> value, std::string place)
      : value_(std::move(value)), place_(std::move(place)) {}
  JsonNode Child(const Value* value, std::string_view step) const;
  size_t IndexIn(std::span<const std::string_view> names) const;

  std::shared_ptr<const Value> value_;  ///< Keeps the whole document alive; null for a missing member.
  std::string place_;
};

template <>
bool JsonNode::As() const;
template <>
int JsonNode::As() const;
template <>
int64_t JsonNode::As() const;
template <>
float JsonNode::As() const;
template <>
double JsonNode::As() const;
template <>
std::string JsonNode::As() const;
template <>
Vec2 JsonNode::As() const;
template <>
Vec3 JsonNode::As() const;
template <>
Vec4 JsonNode::As() const;
template <>
Color JsonNode::As() const;
template <>
Gradient JsonNode::As() const;
template <>
Curve JsonNode::As() const;

}  // namespace engine
