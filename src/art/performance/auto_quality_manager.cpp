/*
 * Chooses between two performance profiles by the device's memory and logs what it found and did.
 * On creation the device report comes first, then the choice, then the quality level and last the
 * frame rate. The level and the rate are written to the shared engine::Quality, so they hold for
 * the whole game and not just for this component's object.
 */
#include "art/performance/auto_quality_manager.h"

#include <fmt/format.h>

#include "engine/core/shared.h"
#include "engine/graphics/quality.h"
#include "foundation/tools/game_logger.h"

namespace art {

using foundation::GameLogger;

void AutoQualityManager::OnCreate() {
  PrintSystemInfo();
  const int memory = engine::CurrentDevice().system.memoryMegabytes;
  GameLogger::Log(
      fmt::format("[AutoQualityManager] Detected Memory: {0} MB (Threshold: {1} MB)", memory, memoryThresholdMB));

  // The threshold itself belongs to the mid profile: with the default of 4096, a device that
  // reports 4095 MB gets 30 FPS and "Performant", and one that reports 4096 MB gets 60 FPS and
  // "Balanced".
  const bool isLow = memory < memoryThresholdMB;
  const int rate = isLow ? lowProfileFPS : midProfileFPS;
  const std::string& level = isLow ? lowQualityLevelName : midQualityLevelName;
  GameLogger::Log(isLow ? fmt::format("[AutoQualityManager] Switching to LOW quality ({0} FPS, {1})", rate, level)
                        : fmt::format("[AutoQualityManager] Switching to MID quality ({0} FPS, {1})", rate, level));
  SetQuality(level);
  // Set apart from the level, so the frame rate applies even when SetQuality finds no level of
  // that name.
  engine::Shared<engine::Quality>().targetFrameRate = rate;
}

// The name must match an entry of engine::kQualityLevels exactly, capitals included. An unknown
// name only logs a warning and keeps the current level. The current level is recognised by its
// address, not by its name.
void AutoQualityManager::SetQuality(const std::string& levelName) {
  auto& quality = engine::Shared<engine::Quality>();
  const auto found = std::ranges::find(engine::kQualityLevels, levelName, &engine::QualityLevel::name);
  if (found == engine::kQualityLevels.end()) {
    GameLogger::LogWarning("[AutoQualityManager] Quality level '" + levelName +
                           "' not found. Current level: " + std::string(quality.Current().name));
  } else if (&*found == &quality.Current()) {
    GameLogger::Log("[AutoQualityManager] Already using quality level: " + levelName);
  } else {
    // A level is stored as its position in the table, so the third entry gives 2.
    quality.level = found - engine::kQualityLevels.begin();
    GameLogger::Log("[AutoQualityManager] Quality level switched to: " + levelName);
  }
}

void AutoQualityManager::PrintSystemInfo() {
  for (const std::string& line : SystemReport(engine::CurrentDevice().system)) GameLogger::Log(line);
}

// Builds the text without logging it, so the report can be used apart from the component. Each
// fact becomes one prefixed line between a heading and a closing rule.
std::vector<std::string> SystemReport(const engine::SystemInfo& system) {
  const std::string facts[] = {
      "Device Model: " + system.model,
      "Device Name: " + system.name,
      "Operating System: " + system.operatingSystem,
      fmt::format("Processor: {0} ({1} cores)", system.processor, system.processorCount),
      fmt::format("Processor Frequency: {0} MHz", system.processorMegahertz),
      fmt::format("System Memory: {0} MB", system.memoryMegabytes),
      "Graphics Device: " + system.graphicsDevice,
      "Graphics Vendor: " + system.graphicsVendor,
      "Graphics API: " + system.graphicsInterface,
      fmt::format("Graphics Memory: {0} MB", system.graphicsMemoryMegabytes),
      fmt::format("Max Texture Size: {0}", system.largestTexture),
      fmt::format("Supports Compute Shaders: {0}", system.hasComputeShaders),
      fmt::format("Supports Instancing: {0}", system.hasInstancing),
      fmt::format("Supports Multisampled Textures: {0}", system.mostSamples),
      fmt::format("Supports Motion Vectors: {0}", system.hasMotionVectors),
      fmt::format("Battery Level: {0}%", system.batteryLevel * 100),
      fmt::format("Supports Gyroscope: {0}", system.hasGyroscope),
      fmt::format("Supports Vibration: {0}", system.hasVibrator),
      fmt::format("Device Type: {0}", system.type),
  };
  std::vector<std::string> lines{"[AutoQualityManager] ========== SystemInfo =========="};
  for (const std::string& fact : facts) lines.push_back("[AutoQualityManager] " + fact);
  lines.emplace_back("[AutoQualityManager] ================================");
  return lines;
}

}  // namespace art
