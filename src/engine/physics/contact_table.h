#pragma once

#include <array>

#include "engine/scene/layer.h"

namespace engine {

/// Which layers block each other and set off each other's triggers. At first all do. Casts go by their own mask.
class ContactTable {
 public:
  /// Works both ways.
  void Separate(Layer layer, LayerMask others) {
    for (size_t i = 0; i < ignored_.size(); ++i) {
      if (others.Contains(static_cast<Layer>(i))) ignored_[i] = ignored_[i] | LayerMask{layer};
    }
    Ignored(layer) = Ignored(layer) | others;
  }

  LayerMask MetBy(Layer layer) const { return ~ignored_[static_cast<size_t>(layer)]; }
  bool Meet(Layer first, Layer second) const { return MetBy(first).Contains(second); }

 private:
  LayerMask& Ignored(Layer layer) { return ignored_[static_cast<size_t>(layer)]; }

  std::array<LayerMask, 32> ignored_{};
};

}  // namespace engine
