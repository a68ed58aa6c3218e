#pragma once

namespace character {

/// A component that makes its character faster and lets it jump higher.
class IMovementBonus {
 public:
  virtual ~IMovementBonus() = default;

  /// Units a second, added on the ground and in the air.
  virtual float SpeedValue() const = 0;
  /// Units, added to the height of a jump.
  virtual float JumpValue() const = 0;
};

}  // namespace character
