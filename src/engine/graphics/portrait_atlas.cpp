/*
 * Finds a model's cell or gives it one, and queues a sitting only when the cell changes hands.
 */
#include "engine/graphics/portrait_atlas.h"

#include <algorithm>
#include <utility>

namespace engine {

Vec2 PortraitAtlas::CellOf(const SharedModel& model) {
  auto cell = std::ranges::find(cells_, model, &Cell::model);
  const bool isNew = cell == cells_.end();
  // Unused cells still have a last use of 0, so they go before any portrait is replaced.
  if (isNew) cell = std::ranges::min_element(cells_, {}, &Cell::lastUse);
  cell->lastUse = ++uses_;

  const auto index = static_cast<int>(cell - cells_.begin());
  const Vec2 corner{index % kCellsPerSide * kCellSize, index / kCellsPerSide * kCellSize};
  if (isNew) {
    cell->model = model;
    sittings_.push_back({model, corner});
  }
  return corner;
}

std::vector<PortraitAtlas::Sitting> PortraitAtlas::TakeSittings() { return std::exchange(sittings_, {}); }

}  // namespace engine
