/*
 * Keeps a running average of the frame time, from which the label and the recorded rate are both
 * derived. Each frame updates the average first and then, while recording, adds a sample; the
 * overlay's signal leads to the subclass's Draw.
 */
#include "services/frame_rate/frame_rate_meter.h"

#include <fmt/format.h>

#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/graphics/overlay.h"

namespace services {
namespace {

constexpr float kSmoothing = 0.1f;
/// The average starts at 0, and says nothing until it has risen to this.
constexpr float kShortestFrame = 1.0f / 300;
constexpr float kAssumedRate = 60;
constexpr int kFontPercent = 2;  ///< Of the screen's height.

}  // namespace

// Steady frames of 16.7 ms bring the average to 1.7, 3.2 and 4.5 ms, so the assumed 60 stands for
// the first two. The test also prevents a division by zero.
float FrameRateMeter::GetFPS() const { return deltaTime < kShortestFrame ? kAssumedRate : 1 / deltaTime; }

std::string FrameRateMeter::Label() const {
  return fmt::format("{0:.1f} ms ({1:.0f} fps)", deltaTime * 1000, GetFPS());
}

void FrameRateMeter::StartRecordFPS() {
  sumFPS = 0;
  nSample = 0;
  isRecordingFPS = true;
}

int FrameRateMeter::GetAverageFPS() const {
  // The fraction is cut off: 59.9 gives 59.
  return nSample <= 0 ? 0 : static_cast<int>(sumFPS / static_cast<float>(nSample));
}

void FrameRateMeter::OnCreate() {
  // AUTO matches neither line and leaves displayFPS as it was set.
  if (displayMode == DisplayMode::ON) displayFPS = DisplayFPS::YES;
  if (displayMode == DisplayMode::OFF) displayFPS = DisplayFPS::NO;
  engine::Shared<engine::Overlay>().drawImmediate.Add(this, &FrameRateMeter::DrawIfShown);
}

void FrameRateMeter::OnFrame() {
  deltaTime += (engine::Time().measuredDelta - deltaTime) * kSmoothing;
  if (!isRecordingFPS) return;
  ++nSample;
  sumFPS += GetFPS();
}

void FrameRateMeter::DrawIfShown(engine::DrawList& list) {
  if (!Live() || displayFPS != DisplayFPS::YES) return;
  // Whole-number arithmetic: a height of 1080 gives 21, not 21.6.
  const int fontSize = static_cast<int>(engine::CurrentDevice().screenSize.y) * kFontPercent / 100;
  Draw(list, {.size = static_cast<float>(fontSize),
              .color = textColor,
              .align = engine::TextAlign::Left,
              .verticalAlign = engine::TextVerticalAlign::Top});
}

}  // namespace services
