/*
 * Parses JSON text and hands out nodes that share one document and carry the path walked to reach
 * them, so a failed read can name its exact place. The two parsers make the root and `Child` makes
 * the nodes below it. The `As` specialisations check the type before they read, and complaints go
 * through `Fail`. A missing member becomes a node without a value, which puts the failure off
 * until something reads it.
 */
#include "engine/core/json.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/salvaged_json.h"

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const JsonNode& node) {
  // A value that is not an array counts as an empty list, so it gets the same complaint as an
  // array of the wrong length.
  const std::vector<JsonNode> items = node.IsArray() ? node.Items() : std::vector<JsonNode>{};
  if (std::ssize(items) != Vector::length()) node.Fail(fmt::format("an array of {} numbers", Vector::length()));
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].As<float>();
  return vector;
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view text, std::string source) {
  // Runs during parsing, so deep input is stopped before the whole tree is built. `DataError` is
  // not a `Value::exception`, so it passes the catch below unchanged.
  const auto limitNesting = [&](int depth, Value::parse_event_t, Value&) {
    if (depth > kDeepestNesting) throw DataError(source + ": nested too deeply");
    return true;
  };
  try {
    auto document = std::make_shared<const Value>(Value::parse(text, limitNesting));
    return {std::move(document), std::move(source)};
  } catch (const Value::exception& error) {
    throw DataError(fmt::format("{}: not JSON: {}", source, error.what()));
  }
}

JsonNode JsonNode::ParseSalvaging(std::string_view text, std::string source) {
  // Braces evaluate left to right, so `SalvageJson` reads `source` before it is moved from.
  // Parentheses would not promise that.
  return {std::make_shared<const Value>(SalvageJson(text, source)), std::move(source)};
}

JsonNode JsonNode::Child(const Value* value, std::string_view step) const {
  // The pointer shares ownership of the whole document but points at `value`, so a child may
  // outlive its parent node. With a null `value` it tests false.
  return {std::shared_ptr<const Value>(value_, value), fmt::format("{}: {}", place_, step)};
}

JsonNode JsonNode::operator[](std::string_view key) const {
  const Value* member = nullptr;
  // A missing or null node skips the lookup and gives another missing node, so lookups can be
  // chained. Any other value that is not an object fails at once.
  if (*this) {
    if (!IsObject()) Fail("an object");
    if (const auto found = value_->find(std::string(key)); found != value_->end()) member = &*found;
  }
  return Child(member, fmt::format("\"{}\"", key));
}

JsonNode::operator bool() const { return value_ && !value_->is_null(); }
bool JsonNode::IsBool() const { return value_ && value_->is_boolean(); }
bool JsonNode::IsNumber() const { return value_ && value_->is_number(); }
bool JsonNode::IsText() const { return value_ && value_->is_string(); }
bool JsonNode::IsArray() const { return value_ && value_->is_array(); }
bool JsonNode::IsObject() const { return value_ && value_->is_object(); }

std::optional<std::string_view> JsonNode::Damage() const { return value_ ? DamageOf(*value_) : std::nullopt; }

std::optional<std::string> JsonNode::IllFormedText() const {
  // The bytes of a damaged text are held as a binary value, and its subtype tells this damage from
  // other kinds.
  if (!value_ || !value_->is_binary() || value_->get_binary().subtype() != uint8_t(JsonDamage::IllFormedText))
    return std::nullopt;
  const std::vector<uint8_t>& bytes = value_->get_binary();
  return std::string(bytes.begin(), bytes.end());
}

bool JsonNode::IsInteger() const {
  if (!value_ || !value_->is_number_integer()) return false;
  // An unsigned value above the int64_t range, such as 9223372036854775808, is a number but not an
  // integer here, so the int64_t reads cannot wrap.
  return !value_->is_number_unsigned() || std::in_range<int64_t>(value_->get<uint64_t>());
}

std::vector<JsonNode> JsonNode::Items() const {
  if (!IsArray()) Fail("an array");
  std::vector<JsonNode> items;
  items.reserve(value_->size());
  // The size before the push gives a count from one: the first item is "entry 1".
  for (const Value& item : *value_) items.push_back(Child(&item, fmt::format("entry {}", items.size() + 1)));
  return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  if (!IsObject()) Fail("an object");
  std::vector<std::pair<std::string, JsonNode>> members;
  for (const auto& [key, value] : value_->items()) members.emplace_back(key, Child(&value, fmt::format("\"{}\"", key)));
  return members;
}

int64_t JsonNode::IntegerIn(int64_t min, int64_t max) const {
  if (IsInteger()) {
    if (const auto number = value_->get<int64_t>(); number >= min && number <= max) return number;
  }
  // Reached by a wrong type and by a number out of range alike, so both get the same message.
  Fail(fmt::format("an integer from {} to {}", min, max));
}

float JsonNode::NumberIn(float min, float max) const {
  const auto number = As<float>();
  if (number < min || number > max) Fail(fmt::format("a number from {} to {}", min, max));
  return number;
}

float JsonNode::Positive() const {
  const auto number = As<float>();
  if (number <= 0) Fail("a number above 0");
  return number;
}

size_t JsonNode::IndexIn(std::span<const std::string_view> names) const {
  const auto found = IsText() ? std::ranges::find(names, As<std::string>()) : names.end();
  if (found == names.end()) Fail(fmt::format("one of {}", fmt::join(names, ", ")));
  // `AsEnum` casts this position to the enumerator, so reordering `names` changes what existing
  // data means.
  return found - names.begin();
}

std::string JsonNode::Dump() const { return value_ ? value_->dump() : "null"; }

void JsonNode::Fail(std::string_view expected) const { throw DataError(Complaint(expected)); }

std::string JsonNode::Complaint(std::string_view expected) const {
  if (const auto damage = Damage()) return fmt::format("{} must be {}, but {}", place_, expected, *damage);
  return fmt::format("{} must be {}", place_, expected);
}

template <>
bool JsonNode::As() const {
  if (!IsBool()) Fail("true or false");
  return value_->get<bool>();
}

template <>
int JsonNode::As() const {
  // Going through the range check makes 2147483648 an error instead of a truncated value.
  return static_cast<int>(IntegerIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <>
int64_t JsonNode::As() const {
  if (!IsInteger()) Fail("an integer");
  return value_->get<int64_t>();
}

template <>
double JsonNode::As() const {
  if (!IsNumber()) Fail("a number");
  return value_->get<double>();
}

template <>
float JsonNode::As() const {
  const auto number = As<double>();
  // Tested while still a double: 1e39 fits a double but not a float, and narrowing it would be
  // undefined.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("a smaller number");
  return static_cast<float>(number);
}

template <>
std::string JsonNode::As() const {
  if (!IsText()) Fail("a text");
  return value_->get<std::string>();
}

template <>
Vec2 JsonNode::As() const {
  return ReadVector<Vec2>(*this);
}

template <>
Vec3 JsonNode::As() const {
  return ReadVector<Vec3>(*this);
}

template <>
Vec4 JsonNode::As() const {
  return ReadVector<Vec4>(*this);
}

template <>
Color JsonNode::As() const {
  const auto color = IsText() ? Color::Parse(As<std::string>()) : std::nullopt;
  if (!color) Fail("a colour such as \"#ff8800\"");
  return *color;
}

template <>
Gradient JsonNode::As() const {
  const auto colors = AsList<Color>();
  if (colors.size() < 2) Fail("an array of two or more colours");
  Gradient gradient;
  for (size_t i = 0; i < colors.size(); ++i) {
    // Three colours land at 0, 0.5 and 1. The minimum of two keeps the divisor above zero.
    gradient.keys.push_back({static_cast<float>(i) / (colors.size() - 1), colors[i]});
  }
  return gradient;
}

template <>
Curve JsonNode::As() const {
  Curve curve;
  for (const Vec3 key : AsList<Vec3>()) curve.keys.push_back({key.x, key.y, key.z});
  // Equal neighbouring times pass, and so does an empty array.
  if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) Fail("in order of time");
  return curve;
}

}  // namespace engine
