#pragma once

#include <string>
#include <variant>
#include <vector>

namespace services {

using EventValue = std::variant<std::monostate, std::string, bool, int, int64_t, float, double>;
/// Keys and values in turn.
using EventParams = std::vector<EventValue>;

/// A boolean reads "True" or "False".
std::string TextOf(const EventValue& value);

/// The keys, as text, with their values. A pair without a value is left out, and so is a last key on its own.
std::vector<std::pair<std::string, EventValue>> PairsOf(const EventParams& params);

}  // namespace services
