#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_control.h"

namespace foundation {

/// Small helpers of the services package.
class ToolUtils {
 public:
  static constexpr std::chrono::sys_seconds unixTime{};

  /// Whole seconds since `unixTime`.
  static int64_t GetCurrentUnixTimestampSeconds();
  static bool IsInternetAvailable();

  /// Calls the function from a routine of `component`, after that much game time or else in the next frame.
  static engine::TaskHandle DelayFunction(engine::Component& component, std::function<void()> functionWantDelay,
                                          std::optional<float> timeDelay = std::nullopt);

  /// Seconds as "01:05:09", with the chosen fields only.
  static std::string ConvertIntToTimeString(int timer, std::string_view seperator, bool isShowHour, bool isShowMinute,
                                            bool isShowSec);
  static engine::Vec3 GetVectorByRotateVectorWithAngle(engine::Vec3 vector, float angle, engine::Vec3 axis);

  /// A walkable point near a random point around the origin; zero when there is none.
  static engine::Vec3 RandomNavmeshLocation(engine::Vec3 originPosition, float radius);
  static std::optional<engine::Vec3> GetClosestPointValidOnNavmesh(engine::Vec3 position, float radius);

  /// Pixels.
  static float GetBannerHeight();
  /// Gives the control a new event trigger, with one entry unless the action is empty.
  static engine::EventTrigger& AddTriggersEvents(engine::UiControl& theSelectable,
                                                 engine::PointerAction eventTriggerType,
                                                 engine::EventTrigger::Handler onTriggerAction);
  /// Android's API level. Throws on any other system.
  static int GetSDKVersionInt();

  /// Both drop empty pieces, and throw for a piece that is not of the type.
  static std::vector<int> SplitStringToArrayInt(std::string_view s, char seperator);
  static std::vector<bool> SplitStringToArrayBool(std::string_view s, char seperator);

  /// The built game has no assets to save.
  static void SaveEditorAssetData(std::string_view /*folderPath*/) {}
};

}  // namespace foundation
