#pragma once

#include <filesystem>

#include "engine/device/device.h"

namespace host {

/// What this computer says of itself, but for its graphics and its vibrator.
engine::SystemInfo DescribeSystem();

/// Where the user's programs keep their data. Throws when there is no such place.
std::filesystem::path UserDataFolder();

/// Seconds since 1970-01-01 UTC.
double ReadCalendar();

/// Leaves the address to the system's browser or store, and warns if there is none.
void OpenUrl(std::string_view url);

}  // namespace host
