#pragma once

#include "providers/analytics.h"
#include "providers/attribution.h"

namespace providers {

inline constexpr const char* kEventLogName = "events.jsonl";
inline constexpr const char* kOldEventLogName = "events.old.jsonl";

/// Appends one line for each event to a file in the data folder, and begins a new file at 1 MB.
/// A file that cannot be written costs one error line and nothing else.
class EventLog {
 public:
  void Write(std::string_view to, std::string_view event, const std::vector<EventParameter>& parameters = {});

 private:
  bool failing_ = false;
};

}  // namespace providers
