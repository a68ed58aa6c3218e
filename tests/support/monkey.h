#pragma once

#include "support/test_engine.h"

namespace support {

/// `make soak` asks for the long form of the tests that look for faults.
inline bool IsLongSoak() { return std::getenv("TIDEHAUL_SOAK") != nullptr; }

/// Plays the game at random, with several fingers, and meddles with the device. One seed always plays the same.
class Monkey {
 public:
  Monkey(TestEngine& engine, uint64_t seed) : engine_(engine), random_(seed) {}

  /// Picks a frame rate, and how slow and unreliable the advertisements are.
  void Upset();
  /// Does one thing and lets a moment pass. Answers how much game time that took.
  float Act();
  /// Lets go of everything, and gives the device its network and its screen back.
  void Calm();

 private:
  static constexpr int kFingers = 3;

  void MoveAFinger();
  void PushTheStick();
  void TapAControl();
  void PressAKey();
  /// Chance would seldom lead anywhere that matters, so it is given a lift.
  void JumpToSomething();
  void MeddleWithTheDevice();

  engine::Vec2 AnyPixel();
  void SetPaused(bool paused);

  TestEngine& engine_;
  engine::RandomNumbers random_;
  bool paused_ = false;
};

}  // namespace support
