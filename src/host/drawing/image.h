#pragma once

#include <filesystem>
#include <vector>

#include "engine/graphics/packed_color.h"

namespace host {

/// Pixels read back from the screen, in rows from the bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<engine::PackedColor> pixels;

  /// Throws for a point outside the image.
  engine::Color At(engine::Vec2 point) const;
  /// Writes a PNG, or throws.
  void Save(const std::filesystem::path& file) const;
};

}  // namespace host
