/*
 * Builds event names from game values and sends them through Log, which normalises the name,
 * passes it to Firebase when that exists and writes it to the local log. Completed levels also go
 * straight to the MMP service, without that normalising.
 */
#include "game/tracking/master_tracking.h"

#include <utf8proc.h>
#include <array>

#include "catalog/brainrot_rarity.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "services/analytics/firebase_service.h"
#include "services/analytics/mmp_service.h"

namespace game {
namespace {

constexpr int kLongestName = 40;
constexpr int kLastAnalyticsLevel = 100;
constexpr int kLastAttributionLevel = 200;

/// Where the reports see each zone from Uncommon to Secret begin; they count everything beyond as Secret.
constexpr std::array<float, 7> kReportedZoneStarts{-49, -132, -204, -310, -470, -680, -762};

// The range from LU to LO covers all five Unicode letter categories, so letters of any script
// pass, as do decimal digits. Spaces, hyphens and other punctuation do not.
bool BelongsInAName(utf8proc_int32_t character) {
  const utf8proc_category_t category = utf8proc_category(character);
  const bool isLetter = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
  return isLetter || category == UTF8PROC_CATEGORY_ND || character == '_';
}

std::string Normalised(std::string_view message) {
  std::string name;
  // The limit is on characters read, not kept, so dropped ones use it up too.
  for (int count = 0; count < kLongestName && !message.empty(); ++count) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const uint8_t*>(message.data()), std::ssize(message), &character);
    // An invalid sequence is skipped one byte at a time, which keeps the loop moving forward.
    message.remove_prefix(length > 0 ? length : 1);
    if (length <= 0 || !BelongsInAName(character)) continue;

    // One code point takes up to four bytes in UTF-8.
    std::array<uint8_t, 4> bytes{};
    name.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(utf8proc_tolower(character), bytes.data()));
  }
  return name;
}

}  // namespace

const MasterTracking& MasterTracking::Global() { return engine::Shared<MasterTracking>(); }

void MasterTracking::Log(std::string_view message, const services::EventParams& eventParams) const {
  const std::string name = Normalised(message);
  if (services::FirebaseService::instance) services::FirebaseService::instance->LogEvent(name, eventParams);
  engine::log::Info("{}", name);
}

void MasterTracking::FirstOpenCustom() const {
  constexpr const char* kKey = "version";
  const std::string& version = engine::CurrentDevice().applicationVersion;
  // Sends the event once for each change of version, including the first start, when nothing is
  // stored yet.
  if (engine::Preferences().Has(kKey) && engine::Preferences().GetText(kKey) == version) return;
  Log("first_open_custom", {kKey, version});
  engine::Preferences().SetText(kKey, version);
}

void MasterTracking::StartLevel(int index) const {
  if (index <= kLastAnalyticsLevel) Log(fmt::format("start_level_{:03}", index));
  // Starting a level reports the one before it as won, so the first level has no win to report.
  // Level 101 sends no start event but still sends win_level_100, and level 201 is the last to
  // reach the MMP service.
  if (index < 2) return;
  const int won = index - 1;
  if (won <= kLastAnalyticsLevel) Log(fmt::format("win_level_{:03}", won));
  if (won <= kLastAttributionLevel)
    services::MMPService::instance->LogEvent(fmt::format("completed_level_{:03}", won), {});
}

void MasterTracking::CatchBrainrot(std::string_view value) const {
  Log("user_catch_brainrot");
  // The prefix takes 15 of the 40 characters, which leaves 25 for the value.
  Log(fmt::format("catch_brainrot_{}", value));
}

void MasterTracking::Dead(float positionZ) const {
  // The starts fall along negative z, so the count of those passed is the zone's rarity number. A
  // position of -140 has passed -49 and -132, which gives 2; above -49 it gives 0.
  const auto zonesPassed = std::ranges::count_if(kReportedZoneStarts, [=](float start) { return positionZ <= start; });
  Log(fmt::format("Dead_{}", catalog::NameOf(static_cast<catalog::BrainrotRarity>(zonesPassed))));
}

void MasterTracking::UserSpeed(int value) const {
  // Values are clamped first, so 3 reports 10 and 250 reports 100. Of the ties, 25 becomes 20 and
  // 35 becomes 40.
  const long tens = std::lrint(std::clamp(value, 10, 100) / 10.0);  // A tie goes to the even one.
  Log(fmt::format("user_speed_{0}", tens * 10));
}

}  // namespace game
