#pragma once

#include <string>
#include <vector>

#include "providers/request.h"

namespace providers {

struct EventParameter {
  std::string key;
  std::variant<std::string, int64_t, double> value;
};

/// Where the game's events go.
class Analytics {
 public:
  static constexpr std::string_view kAvailable = "Available";

  virtual ~Analytics() = default;

  /// Answers the name of a status: `kAvailable`, or what is wrong.
  virtual Request<std::string> CheckDependencies() = 0;
  virtual void Send(std::string_view event, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace providers
