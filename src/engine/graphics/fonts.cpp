/*
 * Opens font files through FreeType, numbers glyphs as they are first asked for and renders them
 * as distance fields. `Character` and `Icon` look in their caches before `Load` measures a glyph
 * and gives it an id, and `RenderField` later loads the same glyph again by that id. The glyphs
 * keep bare face handles, which stay valid as long as the library does.
 */
#include "engine/graphics/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::string_view kTextFont = "text.otf";
constexpr std::string_view kIconFont = "icons.ttf";
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// FreeType measures in 64ths of a pixel.
float ToEm(FT_Pos length) { return static_cast<float>(length) / (64.0f * GlyphField::kPixelsPerEm); }

}  // namespace

void Fonts::Release::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

Fonts::Fonts() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  library_.reset(library);
  const FT_Int spread = GlyphField::kSpread;
  // Set before any field is rendered. This is the renderer that works from bitmaps, the one
  // `RenderField` relies on.
  FT_Property_Set(library, "bsdf", "spread", &spread);
  // Opening both here makes a missing file fail at the start and not at the first text.
  Open(kTextFont);
  Open(kIconFont);
}

GlyphId Fonts::Character(std::string_view font, char32_t character) {
  Face& face = Open(font.empty() ? kTextFont : font);
  if (const auto known = face.characters.find(character); known != face.characters.end()) return known->second;
  const FT_UInt index = FT_Get_Char_Index(face.handle, character);
  // The test for the question mark ends the recursion: a font without one yields its glyph 0. The
  // result is cached under the character asked for, so the fallback is looked up once.
  const GlyphId glyph = index == 0 && character != U'?' ? Character(font, U'?') : Load(face, index);
  face.characters.emplace(character, glyph);
  return glyph;
}

std::optional<GlyphId> Fonts::Icon(std::string_view name) {
  if (const auto known = icons_.find(name); known != icons_.end()) return known->second;
  const Face& face = Open(kIconFont);
  const FT_UInt index = FT_Get_Name_Index(face.handle, std::string(name).c_str());
  if (index == 0) log::Warning("There is no icon named \"{}\"", name);
  // A missing name is remembered too, so its warning appears once.
  return icons_.emplace(name, index == 0 ? std::nullopt : std::optional(Load(face, index))).first->second;
}

GlyphField Fonts::RenderField(GlyphId glyph) const {
  FT_Face face = glyphs_[glyph].face;
  // Rendering a bitmap first makes FreeType derive the field from it, which is faster than from the outline.
  if (FT_Load_Glyph(face, glyphs_[glyph].index, kLoadFlags | FT_LOAD_RENDER) != 0) return {};
  // A glyph without pixels, such as a space, gives an empty field.
  if (face->glyph->bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphField field;
  field.width = static_cast<int>(bitmap.width);
  field.height = static_cast<int>(bitmap.rows);
  field.topLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top};
  for (ptrdiff_t row = 0; row < field.height; ++row) {
    // Copied row by row, as the pitch may exceed the width.
    const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
    field.levels.insert(field.levels.end(), start, start + field.width);
  }
  return field;
}

Fonts::Face& Fonts::Open(std::string_view file) {
  if (const auto known = faces_.find(file); known != faces_.end()) return known->second;
  const std::filesystem::path path = Engine::Current().Setup().programFolder / "fonts" / file;
  Face face;
  if (FT_New_Face(library_.get(), path.c_str(), 0, &face.handle) != 0) {
    throw DataError(path.string() + ": cannot be read as a font");
  }
  // Set once for each face, so metrics and fields share one scale. A width of 0 means the same as
  // the height.
  FT_Set_Pixel_Sizes(face.handle, 0, GlyphField::kPixelsPerEm);
  return faces_.emplace(file, std::move(face)).first->second;
}

GlyphId Fonts::Load(const Face& face, unsigned index) {
  GlyphMetrics metrics;
  // If loading fails, the glyph still gets an id, with metrics of zero.
  if (FT_Load_Glyph(face.handle, index, kLoadFlags) == 0) {
    const FT_Glyph_Metrics& source = face.handle->glyph->metrics;
    metrics.advance = ToEm(source.horiAdvance);
    // The bearing is the height of the top edge, so a bearing of 10 and a height of 14 put the
    // bottom 4 below the baseline.
    metrics.bottomLeft = {ToEm(source.horiBearingX), ToEm(source.horiBearingY - source.height)};
    metrics.topRight = {ToEm(source.horiBearingX + source.width), ToEm(source.horiBearingY)};
  }
  glyphs_.push_back({face.handle, index, metrics});
  // The id is the place in the vector, so entries must not be removed or reordered.
  return static_cast<GlyphId>(glyphs_.size() - 1);
}

}  // namespace engine
