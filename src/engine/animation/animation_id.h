#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The hashed name of a state or a parameter. Any text converts to one; keep it in a constant to hash only once.
class AnimationId {
 public:
  constexpr AnimationId() = default;
  constexpr AnimationId(std::string_view name) {
    for (const char letter : name) hash_ = (hash_ ^ static_cast<uint8_t>(letter)) * kPrime;
  }
  constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
  AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}

  bool operator==(const AnimationId&) const = default;

 private:
  static constexpr uint64_t kPrime = 0x100000001b3;

  uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace engine
