#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/model.h"

namespace engine {

/// Hands out the cells of the texture that holds the portraits of models: `Shared<PortraitAtlas>()`.
/// When every cell is taken, the portrait that has gone unseen for longest gives way.
class PortraitAtlas {
 public:
  static constexpr int kCellSize = 256;
  static constexpr int kCellsPerSide = 7;
  static constexpr int kSize = kCellSize * kCellsPerSide;

  /// A portrait that has yet to be rendered.
  struct Sitting {
    SharedModel model;
    Vec2 corner{0};
  };

  /// The bottom left corner of the model's cell, in pixels.
  Vec2 CellOf(const SharedModel& model);
  std::vector<Sitting> TakeSittings();

 private:
  struct Cell {
    SharedModel model;
    uint64_t lastUse = 0;
  };

  std::vector<Cell> cells_{size_t{kCellsPerSide} * kCellsPerSide};
  std::vector<Sitting> sittings_;
  uint64_t uses_ = 0;
};

}  // namespace engine
