/*
 * Turns the providers' event log on the memory disk into short strings that a test can compare.
 * The log is read again at each call, one JSON object per line, so nothing is cached between
 * calls.
 */
#include "support/sent_events.h"

#include <algorithm>
#include <sstream>

#include "engine/core/json.h"
#include "providers/local/event_log.h"

namespace support {

std::vector<std::string> SentEvents::To(std::string_view service) const {
  std::vector<std::string> events;
  std::istringstream lines(disk_.files[providers::kEventLogName]);
  for (std::string line; std::getline(lines, line);) {
    const auto entry = engine::JsonNode::Parse(line, providers::kEventLogName);
    if (entry["to"].As<std::string>() != service) continue;
    const std::string parameters = entry["params"].Dump();
    events.push_back(entry["event"].As<std::string>() + (parameters == "{}" ? "" : ' ' + parameters));
  }
  return events;
}

int SentEvents::Count(std::string_view name) const {
  // The name ends at the first space or at the end of the string, so `banner` does not count
  // `banner_show`.
  const auto isIt = [name](const std::string& event) { return event.substr(0, event.find(' ')) == name; };
  return static_cast<int>(std::ranges::count_if(To(), isIt));
}

void SentEvents::Clear() { disk_.files.erase(providers::kEventLogName); }

}  // namespace support
