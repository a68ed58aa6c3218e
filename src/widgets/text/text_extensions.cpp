/*
 * Converts gradients to corner colours, and strips accents from text.
 */
#include "widgets/text/text_extensions.h"

#include "engine/core/unicode.h"

namespace widgets {
namespace {

// `from` must not be empty, or the search would never end. It resumes at the inserted character,
// which must not begin a new match.
void ReplaceAll(std::string& text, std::string_view from, char to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.erase(at, from.size()).insert(at, 1, to);
  }
}

}  // namespace

engine::CornerGradient GradientExtension::ToVertexGradient(const engine::Gradient& gradient) {
  const engine::Color top = gradient.Evaluate(1);
  const engine::Color bottom = gradient.Evaluate(0);
  return {.topLeft = top, .topRight = top, .bottomLeft = bottom, .bottomRight = bottom};
}

std::unique_ptr<engine::CornerGradient> GradientExtension::ToGradientAsset(const engine::Gradient& gradient) {
  return std::make_unique<engine::CornerGradient>(ToVertexGradient(gradient));
}

std::string TextExtension::RemoveDiacritics(std::string_view text) {
  // "Đà" first becomes "Đa", and the replacement below makes it "Da".
  std::string plain = engine::WithoutNonSpacingMarks(text);
  // The stroke of these two letters is no separate mark.
  ReplaceAll(plain, "Đ", 'D');
  ReplaceAll(plain, "đ", 'd');
  return plain;
}

}  // namespace widgets
