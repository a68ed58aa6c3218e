/*
 * Writes each event as one line of JSON to the log, moving a full log aside first.
 */
#include "providers/local/event_log.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/disk.h"

namespace providers {
namespace {

constexpr uint64_t kLargestFile = 1'000'000;

std::string Line(std::string_view to, std::string_view event, const std::vector<EventParameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json line{{"to", to}, {"event", event}, {"params", Json::object()}};
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { line["params"][parameter.key] = value; }, parameter.value);
  }
  // No indent keeps the record on one line, and `replace` swaps invalid UTF-8 for a substitute
  // character where the default handler would throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventLog::Write(std::string_view to, std::string_view event, const std::vector<EventParameter>& parameters) {
  const std::string line = Line(to, event, parameters);
  engine::Disk& disk = engine::DataFolder();
  try {
    // The new line counts too: 999,950 bytes and a line of 60 make 1,000,010, so the log is
    // renamed and Append begins another.
    if (disk.Size(kEventLogName).value_or(0) + line.size() > kLargestFile) disk.Rename(kEventLogName, kOldEventLogName);
    disk.Append(kEventLogName, line);
    failing_ = false;
  } catch (const std::system_error& error) {
    // Only the first failure in a row is reported; a successful write resets this.
    if (!std::exchange(failing_, true)) engine::log::Error("Events cannot be logged: {}", error.what());
  }
}

}  // namespace providers
