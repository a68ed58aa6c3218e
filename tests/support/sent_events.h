#pragma once

#include <string>
#include <vector>

#include "support/memory_disk.h"

namespace support {

/// Reads the event log of the local providers.
class SentEvents {
 public:
  explicit SentEvents(MemoryDisk& disk) : disk_(disk) {}

  /// What went to one service since the last `Clear`, oldest first: the name of each event, and then its parameters as
  /// JSON if it has any, as in `banner_show {"ads_network":"house"}`.
  std::vector<std::string> To(std::string_view service = "analytics") const;
  /// How many analytics events have that name.
  int Count(std::string_view name) const;
  void Clear();

 private:
  MemoryDisk& disk_;
};

}  // namespace support
