/*
 * Flattens an event's alternating keys and values into pairs, which each analytics back end then
 * converts to the types it accepts.
 */
#include "services/analytics/event_params.h"

#include <fmt/format.h>

namespace services {
namespace {

struct TextWriter {
  std::string operator()(std::monostate) const { return {}; }
  // Without this overload a bool would take the generic one and read "true".
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

std::string TextOf(const EventValue& value) { return std::visit(TextWriter{}, value); }

std::vector<std::pair<std::string, EventValue>> PairsOf(const EventParams& params) {
  std::vector<std::pair<std::string, EventValue>> pairs;
  // With five entries, pairs start at 0 and 2, and entry 4 is never read.
  for (size_t i = 0; i + 1 < params.size(); i += 2) {
    if (!std::holds_alternative<std::monostate>(params[i + 1])) pairs.emplace_back(TextOf(params[i]), params[i + 1]);
  }
  return pairs;
}

}  // namespace services
