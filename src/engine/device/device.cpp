/*
 * Works out the date from the host's clock, or else from the start date plus elapsed real time,
 * and looks up Android's integer fields.
 */
#include "engine/device/device.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace engine {

double Device::CalendarTime() const { return readCalendar ? readCalendar() : calendarAtStart + Time().realNow; }

int Device::ReadAndroidField(std::string_view className, std::string_view field) const {
  // Must match the map's "class.field" keys exactly.
  const std::string name = fmt::format("{}.{}", className, field);
  const auto found = androidFields.find(name);
  if (found == androidFields.end()) throw std::runtime_error(fmt::format("this system has no {}", name));
  return found->second;
}

}  // namespace engine
