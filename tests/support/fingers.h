#pragma once

#include <string_view>

#include "support/test_engine.h"

namespace support {

/// The topmost active element of that name on any canvas, or null. "Shop/Close" is a "Close" somewhere below a "Shop".
engine::SceneObject* FindElement(std::string_view path);
/// The same, but it throws when there is none.
engine::SceneObject& Element(std::string_view path);
/// The first text in an element.
std::string TextOf(std::string_view path);
/// In pixels.
engine::Vec2 CentreOf(std::string_view path);

/// A real touch on the screen. Every move steps the engine, and whatever covers an element gets the touch instead.
class Finger {
 public:
  explicit Finger(TestEngine& engine, int id = 0) : engine_(engine), id_(id) {}

  void Press(engine::Vec2 pixel);
  void Press(std::string_view path) { Press(CentreOf(path)); }
  /// Moves evenly over that many frames.
  void Drag(engine::Vec2 pixels, int frames = 1);
  void Lift();

  /// Presses, lifts, and waits long enough for a button with a delayed action.
  void Tap(engine::Vec2 pixel);
  void Tap(std::string_view path) { Tap(CentreOf(path)); }

 private:
  TestEngine& engine_;
  int id_;
  engine::Vec2 position_{0};
};

}  // namespace support
