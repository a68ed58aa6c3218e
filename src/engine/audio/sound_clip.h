#pragma once

#include <string>

namespace engine {

/// Names a recipe in assets/sounds/, or nothing. It is read and synthesised only once it is heard.
struct SoundClip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const SoundClip&) const = default;
};

}  // namespace engine
