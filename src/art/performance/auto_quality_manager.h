#pragma once

#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/scene/component.h"

namespace art {

/// Picks the quality level and the frame rate from the device's memory, once, when it is created.
class AutoQualityManager : public engine::Component {
 public:
  int memoryThresholdMB = 4096;  ///< From here on the mid profile is used.
  int lowProfileFPS = 30;
  int midProfileFPS = 60;
  std::string lowQualityLevelName = "Performant";
  std::string midQualityLevelName = "Balanced";

 protected:
  void OnCreate() override;

 private:
  static void SetQuality(const std::string& levelName);
  static void PrintSystemInfo();
};

/// The lines of the device report.
std::vector<std::string> SystemReport(const engine::SystemInfo& system);

}  // namespace art
