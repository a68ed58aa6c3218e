/*
 * Turns boxes, pictures and text into quads of four vertices and groups them into batches. The
 * drawing methods describe a `Quad` and hand it to `Append`, which crops it, colours it and
 * transforms its corners. `AddQuad` then stores it at once or, where the pixels are known, holds a
 * textured one back so that later quads can overtake it. `Settle` writes out what is held, at the
 * latest when the vertices or batches are read. Transform, opacity and clip are applied as a quad
 * is added, so they must be set before the drawing call.
 */
#include "engine/graphics/draw_list.h"

#include "engine/core/shared.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/portrait_atlas.h"

namespace engine {
namespace {

// Compared with the area after scaling. The test is strict, so exactly 200 by 200 is not yet
// large.
constexpr float kLargeArea = 200 * 200;
// In font sizes.
constexpr float kFieldSpan = 2.0f * GlyphField::kSpread / GlyphField::kPixelsPerEm;
constexpr float kBoldGrowth = 0.018f;
constexpr float kItalicSlant = 0.2f;

/// `matrix * Vec4{point, 1}`: the same products, summed in the same order as glm does, so the same bits. Written out
/// so that it is inlined, as it runs for every corner of every quad.
Vec4 TimesPoint(const Mat4& matrix, Vec3 point) {
  return (matrix[0] * point.x + matrix[1] * point.y) + (matrix[2] * point.z + matrix[3]);
}

CornerGradient Plain(const Color& color) { return {color, color, color, color}; }

CornerGradient Tinted(const CornerGradient& colors, const Color& tint) {
  return {colors.topLeft * tint, colors.topRight * tint, colors.bottomLeft * tint, colors.bottomRight * tint};
}

// Rectangles that do not meet give an empty one and not an inverted one: 0 to 10 with 20 to 30
// gives 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

/// What is left of `quad` when `filled` is filled only so far.
Rect Crop(Rect quad, const Rect& filled, const Fill& fill) {
  // A full quad keeps its margin on all sides. Otherwise the cut is measured on `filled`, so the
  // margin does not shift it: a quarter of 0 to 100 from the left ends at 25. `Clockwise` matches
  // no case below and keeps the whole quad, as `SweepOf` takes care of it.
  if (fill.amount >= 1) return quad;
  const Vec2 reach = filled.Size() * fill.amount;
  if (fill.mode == FillMode::FromLeft) quad.max.x = filled.min.x + reach.x;
  if (fill.mode == FillMode::FromRight) quad.min.x = filled.max.x - reach.x;
  if (fill.mode == FillMode::FromBottom) quad.max.y = filled.min.y + reach.y;
  if (fill.mode == FillMode::FromTop) quad.min.y = filled.max.y - reach.y;
  return quad;
}

/// Whether two quads within these rectangles of pixels may share a pixel, or one of its samples.
bool MayOverlap(const Rect& a, const Rect& b) {
  // Half a pixel, which holds every sample of a pixel that a rectangle touches, also covers rounding.
  constexpr float kMargin = 0.5f;
  return a.min.x <= b.max.x + kMargin && b.min.x <= a.max.x + kMargin && a.min.y <= b.max.y + kMargin &&
         b.min.y <= a.max.y + kMargin;
}

Vec2 SweepOf(const Fill& fill) {
  if (fill.mode != FillMode::Clockwise || fill.amount >= 1) return Vec2{0};
  // The angle runs clockwise from straight up, hence sine for x: an amount of 0.25 gives (1, 0),
  // three o'clock. The length is 1, so it cannot be mistaken for the zero that means no sweep.
  return {std::sin(2 * kPi * fill.amount), std::cos(2 * kPi * fill.amount)};
}

}  // namespace

struct DrawList::Quad {
  Rect rect;
  Rect extent;  ///< `QuadVertex::extent` at the two corners of `rect`.
  QuadVertex look;
  CornerGradient colors;
  Color borderColor;
  float slant = 0;
  float slantBase = 0;  ///< The height that a slant leaves in place.
};

void DrawList::SetTransform(const Mat4& transform) {
  transform_ = transform;
  // The longer of the transformed x and y units. `DrawBox` divides the fringe by it and `Append`
  // uses it to judge how large a box is.
  scale_ = std::max(glm::length(transform[0]), glm::length(transform[1]));
}

void DrawList::PushClip(const Rect& rect) {
  const Bounds box = Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(transform_);
  const Rect clip{Vec2(box.min), Vec2(box.max)};
  // Each entry already includes those beneath it, so the last one alone is the clip in force and
  // popping it restores the one before. It is kept in transformed units, so a later `SetTransform`
  // does not move it.
  clips_.push_back(clips_.empty() ? clip : Intersection(clip, clips_.back()));
}

void DrawList::DrawBox(const Rect& rect, const BoxStyle& style, const Fill& fill) {
  const Vec2 half = rect.Size() / 2.0f;
  const Color bottom = style.bottomColor.value_or(style.color);
  const bool invisible = style.color.a <= 0 && bottom.a <= 0 && style.borderWidth <= 0;
  // The check of `scale_` must come before the division below.
  if (invisible || half.x <= 0 || half.y <= 0 || scale_ <= 0) return;

  const float fringe = fringe_ / scale_;
  // The quad is wider than the box by the fringe, but `rect` itself is passed as the filled part,
  // so fills and gradients span the box. Both corners of the extent hold the same half size, which
  // therefore stays constant when `Append` interpolates it.
  Append({.rect = {rect.min - fringe, rect.max + fringe},
          .extent = {half, half},
          .look = {.radius = std::min({style.radius, half.x, half.y}),
                   .border = style.borderWidth,
                   .softness = style.softness},
          .colors = {style.color, style.color, bottom, bottom},
          .borderColor = style.borderColor},
         rect, fill);
}

void DrawList::DrawPicture(const Rect& rect, const Picture& picture, const Color& tint, const Outline& outline,
                           const Fill& fill) {
  const float half = std::min(rect.Size().x, rect.Size().y) / 2;
  if (!picture || half <= 0) return;
  const Rect square{rect.Centre() - half, rect.Centre() + half};
  if (!picture.PortraitModel()) return DrawIcon(square, picture.IconName(), tint, outline, fill);

  const Vec2 corner = Shared<PortraitAtlas>().CellOf(picture.PortraitModel());
  Append({.rect = square,
          .extent = {corner / float{PortraitAtlas::kSize},
                     (corner + float{PortraitAtlas::kCellSize}) / float{PortraitAtlas::kSize}},
          .look = {.kind = QuadVertex::kPortrait},
          .colors = Plain(tint)},
         square, fill);
}

void DrawList::DrawIcon(const Rect& square, std::string_view name, const Color& tint, const Outline& outline,
                        const Fill& fill) {
  Fonts& fonts = Shared<Fonts>();
  const std::optional<GlyphId> icon = fonts.Icon(name);
  if (!icon) return;
  const GlyphMetrics& metrics = fonts.Metrics(*icon);
  const float size = square.Size().x;
  // Places the pen so that the middle of the glyph's measured box falls on the centre of the
  // square. With sides at 0.1 and 0.9 and a size of 40, the pen stands 20 left of the centre.
  const PlacedGlyph glyph{.glyph = *icon,
                          .origin = square.Centre() - (metrics.bottomLeft + metrics.topRight) / 2.0f * size,
                          .size = size,
                          .bottomLeft = square.min,
                          .topRight = square.max};
  // The shadow goes first so that the icon covers it, and it fades with the tint.
  if (outline.drop > 0)
    DrawGlyph(glyph, {0, -outline.drop * size}, Plain(outline.color * kWhite.WithAlpha(tint.a)), outline, fill);
  DrawGlyph(glyph, Vec2{0}, Plain(tint), outline, fill);
}

void DrawList::DrawText(const TextLayout& layout, const TextStyle& style, Vec2 centre) {
  const Color fade = kWhite.WithAlpha(style.color.a);
  if (style.outline.drop > 0) {
    const CornerGradient shadow = Plain(style.outline.color * fade);
    // All shadows come before the first glyph, so none falls on a neighbouring letter.
    for (const PlacedGlyph& glyph : layout.glyphs) {
      DrawGlyph(glyph, centre - Vec2{0, style.outline.drop * glyph.size}, shadow, style.outline, {});
    }
  }
  const CornerGradient colors = Tinted(style.gradient.value_or(CornerGradient{}), style.color);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // A glyph with a colour of its own takes just the alpha of the style, not its gradient or
    // tint.
    DrawGlyph(glyph, centre, glyph.color ? Plain(*glyph.color * fade) : colors, style.outline, {});
  }
}

void DrawList::DrawText(const Rect& rect, std::string_view text, const TextStyle& style) {
  // The layout is a member so that its storage can be reused from call to call.
  LayOutText(text, style, rect.Size(), scratchLayout_);
  DrawText(scratchLayout_, style, rect.Centre());
}

void DrawList::DrawGlyph(const PlacedGlyph& glyph, Vec2 offset, const CornerGradient& colors, const Outline& outline,
                         const Fill& fill) {
  const std::optional<GlyphSprite> sprite = Shared<GlyphAtlas>().Sprite(glyph.glyph);
  if (!sprite) return;
  const Vec2 pen = glyph.origin + offset;
  const float rim = std::clamp(outline.width, 0.0f, Outline::kMaxWidth) * glyph.size;
  // The growth adds boldness to the rim, while the border is the rim alone, so bold text gets no
  // thicker outline. At size 50 with a rim of 2, bold gives a growth of 2.9 and a border of 2. The
  // slant is measured from the pen's height, which keeps the baseline in place.
  Append({.rect = {pen + sprite->bottomLeft * glyph.size, pen + sprite->topRight * glyph.size},
          .extent = {sprite->uvBottomLeft, sprite->uvTopRight},
          .look = {.kind = QuadVertex::kGlyph,
                   .radius = kFieldSpan * glyph.size,
                   .growth = rim + (glyph.bold ? kBoldGrowth * glyph.size : 0),
                   .border = rim},
          .colors = colors,
          .borderColor = outline.color * kWhite.WithAlpha(colors.topLeft.a),
          .slant = glyph.italic ? kItalicSlant : 0,
          .slantBase = pen.y},
         {glyph.bottomLeft + offset, glyph.topRight + offset}, fill);
}

void DrawList::Append(const Quad& quad, const Rect& filled, const Fill& fill) {
  // An empty `filled` must stop here, as its size is a divisor below.
  if (fill.amount <= 0 || opacity_ <= 0 || filled.Size().x * filled.Size().y <= 0) return;
  const Rect shown = Crop(quad.rect, filled, fill);
  QuadVertex vertex = quad.look;
  vertex.borderColor = Pack(quad.borderColor, opacity_);
  vertex.sweep = SweepOf(fill);
  std::array<QuadVertex, 4> corners;
  for (size_t i = 0;
       const Vec2 corner : {shown.min, Vec2{shown.min.x, shown.max.y}, shown.max, Vec2{shown.max.x, shown.min.y}}) {
    // Measured over `filled` and not over what is shown, so a partial fill cuts a gradient off
    // instead of squeezing it. In a fringe it leaves 0 to 1: with 1 unit round a box 100 wide, it
    // runs from -0.01 to 1.01.
    const Vec2 share = (corner - filled.min) / filled.Size();
    const Vec4 top = glm::mix(ToVector(quad.colors.topLeft), ToVector(quad.colors.topRight), share.x);
    const Vec4 bottom = glm::mix(ToVector(quad.colors.bottomLeft), ToVector(quad.colors.bottomRight), share.x);
    // With a slant of 0.2, a corner 10 above the base moves 2 to the right, and one below it moves
    // left.
    vertex.position = TimesPoint(transform_, {corner.x + quad.slant * (corner.y - quad.slantBase), corner.y, 0});
    vertex.local = corner - filled.Centre();
    // Taken over the uncropped quad, so a cropped one reads just the matching part of the atlas.
    vertex.extent = glm::mix(quad.extent.min, quad.extent.max, (corner - quad.rect.min) / quad.rect.Size());
    vertex.color = glm::mix(bottom, top, share.y) * Vec4{1, 1, 1, opacity_};
    corners[i++] = vertex;
  }
  const bool textured = vertex.kind != QuadVertex::kBox;
  // The area is scaled in both directions: 150 by 150 at a scale of 2 counts as 90000, which is
  // large.
  AddQuad(corners, textured, !textured && shown.Size().x * shown.Size().y * scale_ * scale_ > kLargeArea,
          vertex.kind == QuadVertex::kPortrait);
}

void DrawList::AddQuad(const std::array<QuadVertex, 4>& corners, bool textured, bool large, bool portrait) {
  if (toPixels_) {
    const std::optional<Rect> clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
    const Rect pixels = PixelsOf(corners);
    const auto overlaps = [&](const HeldBack& held) {
      return std::ranges::any_of(held.pixels, [&](const Rect& other) { return MayOverlap(other, pixels); });
    };
    // What is held comes out as portraits, then glyphs. A box is stored at once and so overtakes
    // both, a portrait overtakes the glyphs, and a glyph overtakes nothing.
    const bool passesGlyphs = !textured || portrait;
    // Whatever would be overtaken but shares pixels is written out first, so a box over a letter
    // still covers it. All held quads share one clip, so a change of clip writes them out too.
    if (heldClip_ != clip || (passesGlyphs && overlaps(heldGlyphs_)) || (!textured && overlaps(heldPortraits_))) {
      Settle();
    }
    if (textured) {
      HeldBack& held = portrait ? heldPortraits_ : heldGlyphs_;
      held.vertices.insert(held.vertices.end(), corners.begin(), corners.end());
      held.pixels.push_back(pixels);
      heldClip_ = clip;
      return;
    }
  }
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  CountQuad(textured, large, portrait);
}

Rect DrawList::PixelsOf(const std::array<QuadVertex, 4>& corners) const {
  // Starts inside out, so the first corner sets both ends.
  Rect pixels{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const QuadVertex& corner : corners) {
    const Vec4 place = TimesPoint(*toPixels_, corner.position);
    // Everything counts as touched, since dividing by such a w gives no usable place. The quad
    // then overlaps any other and keeps its turn.
    if (place.w <= 0) return {Vec2{std::numeric_limits<float>::lowest()}, Vec2{std::numeric_limits<float>::max()}};
    // Within the corners, as all of a quad is when none of it lies behind the eye.
    pixels = {glm::min(pixels.min, Vec2(place) / place.w), glm::max(pixels.max, Vec2(place) / place.w)};
  }
  return pixels;
}

void DrawList::Settle() const {
  for (HeldBack* held : {&heldPortraits_, &heldGlyphs_}) {
    if (held->vertices.empty()) continue;
    // The index is taken before the vertices are added, so it points at the first of them.
    batches_.push_back({.firstQuad = vertices_.size() / 4,
                        .quadCount = held->vertices.size() / 4,
                        .clip = heldClip_,
                        .textured = true,
                        .portraits = held == &heldPortraits_});
    vertices_.insert(vertices_.end(), held->vertices.begin(), held->vertices.end());
    // Emptied here, so reading the list again adds nothing twice.
    held->vertices.clear();
    held->pixels.clear();
  }
}

void DrawList::CountQuad(bool textured, bool large, bool portrait) {
  const std::optional<Rect> clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
  const auto admits = [&](const Batch& batch) {
    // Where the pixels are known, textured quads have batches of their own.
    if (toPixels_ && batch.textured) return false;
    // Large boxes and textured quads refuse each other, whichever comes first.
    return batch.clip == clip && !(textured && batch.large) && !(large && batch.textured);
  };
  if (batches_.empty() || !admits(batches_.back())) {
    // The quad is already in `vertices_`, hence the minus one. Its count starts at 0 and is raised
    // below.
    batches_.push_back({.firstQuad = vertices_.size() / 4 - 1, .clip = clip});
  }
  Batch& batch = batches_.back();
  ++batch.quadCount;
  batch.textured |= textured;
  batch.portraits |= portrait;
  batch.large |= large;
}

void DrawList::Clear() {
  vertices_.clear();
  batches_.clear();
  for (HeldBack* held : {&heldPortraits_, &heldGlyphs_}) {
    held->vertices.clear();
    held->pixels.clear();
  }
  clips_.clear();
  // The fringe and the mapping to pixels outlast a clear; the transform and opacity do not.
  SetTransform(Mat4{1});
  opacity_ = 1;
}

}  // namespace engine
