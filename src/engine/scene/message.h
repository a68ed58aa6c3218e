#pragma once

#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// The state of an input action, as `KeyActions` sends it.
struct InputValue {
  Vec2 vector{0};
  bool pressed = false;
};

/// How far something moved in this frame, such as a finger that swipes. Unlike a held vector it is a distance and not
/// a rate: whoever turns it into motion does not multiply it by the frame time.
struct Motion {
  Vec2 vector{0};
};

/// A named message to all the components of a scene object, with at most one argument.
struct Message {
  using Argument = std::variant<std::monostate, bool, float, Vec2, InputValue, Motion>;

  std::string_view name;
  Argument argument;

  /// Throws when the argument is of another type.
  template <class T>
  T As() const {
    return std::get<T>(argument);
  }
};

}  // namespace engine
