#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key {
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  Space,
  Shift,
  Control,
  C,
  E,
  F,
  P,
  Q,
  R,
  X,
  Z,
  F1,
  Escape,
  Enter,
  Backspace,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, as it stands in this frame. Positions are pixels from the bottom left corner of the screen.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
};

/// Fingers, keys and typed text. The host reports them at any time; they take effect at the start of the next frame.
/// However short a tap is, it shows as `Began` in one frame and as `Ended` in a later one.
class InputState {
 public:
  std::span<const Touch> Touches() const { return touches_; }
  bool Held(Key key) const { return held_[static_cast<size_t>(key)]; }
  bool WentDown(Key key) const { return wentDown_[static_cast<size_t>(key)]; }
  /// UTF-8 typed since the last frame.
  const std::string& TypedText() const { return typed_; }

  void PressFinger(int finger, Vec2 position) { reports_.push_back({finger, TouchPhase::Began, position}); }
  void MoveFinger(int finger, Vec2 position) { reports_.push_back({finger, TouchPhase::Moved, position}); }
  void LiftFinger(int finger) { reports_.push_back({finger, TouchPhase::Ended}); }
  void PressKey(Key key);
  void ReleaseKey(Key key) { reportedHeld_.reset(static_cast<size_t>(key)); }
  void Type(std::string_view text) { reportedText_ += text; }

  void BeginFrame();

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  /// False when the report must wait for the next frame.
  bool Apply(const Touch& report);

  std::vector<Touch> touches_;
  std::vector<Touch> reports_;
  std::vector<int> waitingFingers_;
  Keys held_, wentDown_, reportedHeld_, reportedDown_;
  std::string typed_, reportedText_;
};

InputState& Input();

}  // namespace engine
