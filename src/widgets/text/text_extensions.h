#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/text_style.h"

namespace widgets {

class GradientExtension {
 public:
  /// The gradient's end at the top of every letter, its start at the bottom.
  static engine::CornerGradient ToVertexGradient(const engine::Gradient& gradient);
  /// The same four corners, as a record of their own.
  static std::unique_ptr<engine::CornerGradient> ToGradientAsset(const engine::Gradient& gradient);
};

class TextExtension {
 public:
  static std::string RemoveDiacritics(std::string_view text);
};

}  // namespace widgets
