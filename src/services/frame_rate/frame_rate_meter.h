#pragma once

#include <string>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace services {

/// Smooths the frame time, records an average rate, and has a label for both. A subclass says where the label goes.
class FrameRateMeter : public engine::Component {
 public:
  enum class DisplayFPS { YES, NO };
  enum class DisplayMode { AUTO, ON, OFF };

  engine::Color textColor{1, 0, 0, 1};
  DisplayFPS displayFPS = DisplayFPS::NO;
  DisplayMode displayMode = DisplayMode::AUTO;  ///< Read once, at creation.

  float GetFPS() const;
  /// Such as "16.7 ms (60 fps)".
  std::string Label() const;

  /// Forgets what was recorded before.
  void StartRecordFPS();
  void StopRecordFPS() { isRecordingFPS = false; }
  void ResumeRecordFPS() { isRecordingFPS = true; }
  /// 0 when nothing was recorded.
  int GetAverageFPS() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

  /// Called for each drawn frame while the label is on.
  virtual void Draw(engine::DrawList& list, const engine::TextStyle& style) = 0;

 private:
  void DrawIfShown(engine::DrawList& list);

  float deltaTime = 0;  ///< Smoothed, in seconds of real time.
  float sumFPS = 0;
  int nSample = 0;
  bool isRecordingFPS = false;
};

}  // namespace services
