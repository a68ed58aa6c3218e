#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// Counts up from 0 in the order in which glyphs are first asked for.
using GlyphId = uint32_t;

/// In font sizes from the pen's place on the baseline, y up.
struct GlyphMetrics {
  float advance = 0;
  Vec2 bottomLeft{0};
  Vec2 topRight{0};
};

/// A glyph as a signed distance field: 128 on the edge, more inside. Rows run from the top.
struct GlyphField {
  static constexpr int kPixelsPerEm = 56;
  static constexpr int kSpread = 11;  ///< Pixels from the edge at which the field reaches 0 or 255.

  int width = 0;
  int height = 0;
  Vec2 topLeft{0};  ///< In pixels from the pen, y up.
  std::vector<uint8_t> levels;
};

/// The typefaces and the icon font, reached by `Shared<Fonts>()`. A missing file throws a `DataError`.
class Fonts {
 public:
  Fonts();

  /// The glyph of a character in a font file (empty for the usual one), or a question mark if the font has none.
  GlyphId Character(std::string_view font, char32_t character);
  std::optional<GlyphId> Icon(std::string_view name);

  const GlyphMetrics& Metrics(GlyphId glyph) const { return glyphs_[glyph].metrics; }
  /// Takes a millisecond or two.
  GlyphField RenderField(GlyphId glyph) const;

 private:
  struct Release {
    void operator()(FT_LibraryRec_* library) const;
  };
  struct Face {
    FT_FaceRec_* handle = nullptr;  ///< Owned by the library.
    std::map<char32_t, GlyphId> characters;
  };
  struct Glyph {
    FT_FaceRec_* face = nullptr;
    unsigned index = 0;
    GlyphMetrics metrics;
  };

  Face& Open(std::string_view file);
  GlyphId Load(const Face& face, unsigned index);

  std::unique_ptr<FT_LibraryRec_, Release> library_;
  std::map<std::string, Face, std::less<>> faces_;
  std::map<std::string, std::optional<GlyphId>, std::less<>> icons_;
  std::vector<Glyph> glyphs_;
};

}  // namespace engine
