#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// No array or object lies deeper than this in a document, counting the outermost as 1.
inline constexpr int kDeepestNesting = 64;

/// What is wrong with a value that `SalvageJson` kept in place of one it could not read. Such a value is held as
/// binary data with this subtype, so that it is of none of the types that a document can hold.
enum class JsonDamage : uint8_t {
  IllFormedText = 1,  ///< The binary data are the text's bytes, with its escapes resolved.
  NumberOutOfRange,
  NestedTooDeeply,
  IllFormedName,  ///< The value of a member whose name holds an ill-formed byte; the name has U+FFFD in its place.
};

/// Reads JSON as nlohmann's parser does, except that a text with an ill-formed byte (or a lone surrogate, or a raw
/// control character), a number beyond a double's range and a value nested too deeply each cost only themselves.
/// Throws a `DataError` naming `source` for a text that is not JSON.
nlohmann::ordered_json SalvageJson(std::string_view text, const std::string& source);

/// Says what is wrong with a damaged value, such as "holds an ill-formed byte"; none for a sound one.
std::optional<std::string_view> DamageOf(const nlohmann::ordered_json& value);

}  // namespace engine
