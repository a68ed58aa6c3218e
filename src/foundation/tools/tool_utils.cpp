/*
 * Offers stateless helpers over the engine for device queries, delayed calls, time texts, walkable
 * points, event triggers and list parsing. Both list functions go through `ParsePieces`, which
 * splits the text and applies the parser it is given. The random walkable point is a random wish
 * that is then handed to the nearest-point search.
 */
#include "foundation/tools/tool_utils.h"

#include <fmt/format.h>

#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/scene/navigation.h"
#include "foundation/tools/split.h"

namespace foundation {
namespace {

// Taken by value, so the coroutine's frame owns the function after the caller has returned.
engine::Routine CallLater(std::function<void()> function, float seconds) {
  co_await engine::Seconds{seconds};
  if (function) function();
}

std::optional<bool> ParseBool(std::string_view text) {
  const auto spells = [&](std::string_view word) {
    // Only `text` is lowered, so `word` must be in lower case: "TRUE" matches "true", while "1"
    // matches neither word. The `unsigned char` matters because `std::tolower` is undefined for
    // negative values.
    return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

template <class T>
std::vector<T> ParsePieces(std::string_view text, char separator, std::optional<T> (*parse)(std::string_view)) {
  std::vector<T> values;
  for (std::string_view piece : Split(text, separator)) {
    // Tested before the trimming: "true,,false" gives two values, but in "true, ,false" the middle
    // piece is trimmed to nothing, reaches the parser and causes the throw.
    if (piece.empty()) continue;
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    while (piece.ends_with(' ')) piece.remove_suffix(1);
    const std::optional<T> value = parse(piece);
    // One bad piece discards the values read so far, so a caller gets the full list or an
    // exception.
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" cannot be parsed", piece));
    values.push_back(*value);
  }
  return values;
}

}  // namespace

int64_t ToolUtils::GetCurrentUnixTimestampSeconds() {
  return static_cast<int64_t>(engine::CurrentDevice().CalendarTime());
}

bool ToolUtils::IsInternetAvailable() { return engine::CurrentDevice().network != engine::Network::NotReachable; }

engine::TaskHandle ToolUtils::DelayFunction(engine::Component& component, std::function<void()> functionWantDelay,
                                            std::optional<float> timeDelay) {
  return component.StartRoutine(CallLater(std::move(functionWantDelay), timeDelay.value_or(0)));
}

std::string ToolUtils::ConvertIntToTimeString(int timer, std::string_view seperator, bool isShowHour, bool isShowMinute,
                                              bool isShowSec) {
  std::string text;
  // For 3909 seconds with all fields and ":", 3909 / 3600 is 1, the remaining 309 / 60 is 5 and
  // 3909 % 60 is 9, which gives "01:05:09". From 100 hours on, the first field grows wider.
  if (isShowHour) text += fmt::format("{:02}{}", timer / 3600, isShowMinute ? seperator : "");
  if (isShowMinute) text += fmt::format("{:02}{}", timer % 3600 / 60, isShowSec ? seperator : "");
  if (isShowSec) text += fmt::format("{:02}", timer % 60);
  return text;
}

engine::Vec3 ToolUtils::GetVectorByRotateVectorWithAngle(engine::Vec3 vector, float angle, engine::Vec3 axis) {
  return engine::RotationAbout(axis, angle) * vector;
}

engine::Vec3 ToolUtils::RandomNavmeshLocation(engine::Vec3 originPosition, float radius) {
  // The radius is used twice: with 5, the wish lies up to 5 from the origin, in height as well,
  // and the search around it is given 5 again.
  const engine::Vec3 wish = originPosition + engine::Random().InUnitBall() * radius;
  return GetClosestPointValidOnNavmesh(wish, radius).value_or(engine::kZero);
}

std::optional<engine::Vec3> ToolUtils::GetClosestPointValidOnNavmesh(engine::Vec3 position, float radius) {
  return engine::Shared<engine::WalkableAreas>().NearestPoint(position, radius);
}

// At 320 dots per inch this is 320 * 60 / 160 = 120 pixels.
float ToolUtils::GetBannerHeight() { return std::nearbyint(engine::CurrentDevice().dotsPerInch * 60 / 160); }

engine::EventTrigger& ToolUtils::AddTriggersEvents(engine::UiControl& theSelectable,
                                                   engine::PointerAction eventTriggerType,
                                                   engine::EventTrigger::Handler onTriggerAction) {
  auto& trigger = theSelectable.Object().Add<engine::EventTrigger>();
  if (onTriggerAction) trigger.entries.push_back({eventTriggerType, std::move(onTriggerAction)});
  // The reference lets the caller append further entries to the same trigger.
  return trigger;
}

int ToolUtils::GetSDKVersionInt() {
  // `VERSION` is nested in `Build`, and Java's run-time name for a nested class has a dollar sign.
  return engine::CurrentDevice().ReadAndroidField("android.os.Build$VERSION", "SDK_INT");
}

std::vector<int> ToolUtils::SplitStringToArrayInt(std::string_view s, char seperator) {
  // The element type is deduced from the parser's signature.
  return ParsePieces(s, seperator, engine::ParseNumber<int>);
}

std::vector<bool> ToolUtils::SplitStringToArrayBool(std::string_view s, char seperator) {
  return ParsePieces(s, seperator, ParseBool);
}

}  // namespace foundation
