#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of 32 groups of objects that casts and contacts can tell apart. The game names them.
enum class Layer : uint8_t { Default = 0 };

/// A set of layers.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= Bit(layer);
  }

  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr bool Contains(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
  constexpr uint32_t Bits() const { return bits_; }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits_ & other.bits_); }
  bool operator==(const LayerMask&) const = default;

 private:
  constexpr explicit LayerMask(uint32_t bits) : bits_(bits) {}
  static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

  uint32_t bits_ = 0;
};

}  // namespace engine
