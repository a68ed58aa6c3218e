#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/packed_color.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/text_layout.h"

namespace engine {

/// Which part of a shape or picture a fill amount below 1 leaves visible.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

struct Fill {
  float amount = 1;
  FillMode mode = FillMode::FromLeft;  ///< Clockwise starts at twelve o'clock.
};

/// The look of a rounded rectangle.
struct BoxStyle {
  Color color = kWhite;
  std::optional<Color> bottomColor{};  ///< Makes a vertical gradient from `color` at the top.
  float radius = 0;                    ///< Limited to half the shorter side, so a large one gives a pill or a disc.
  float borderWidth = 0;               ///< Inside the rectangle.
  Color borderColor = kBlack;
  float softness = 0;  ///< The edge fades inwards over this distance: for glows and shadows.
};

/// One corner of a quad, as the shader reads it. Lengths are in the units that the quad was drawn in.
struct QuadVertex {
  static constexpr float kBox = 0, kGlyph = 1, kPortrait = 2;

  Vec3 position{0};
  Vec2 local{0};   ///< From the centre of the quad.
  Vec2 extent{0};  ///< A box's half size, or the place in an atlas.
  float kind = kBox;
  float radius = 0;  ///< Of a box's corners; for a glyph, the distance that its field spans.
  float growth = 0;  ///< Moves the edge outwards.
  float border = 0;
  float softness = 0;
  Vec2 sweep{0};  ///< The direction in which a clockwise fill ends; zero for none.
  Vec4 color{1};  ///< Overshoots in the margin round a gradient.
  PackedColor borderColor{};
};

/// Flat, anti-aliased things in painting order: the interface, and the tags, particles and lines of the world.
/// On the screen the units are pixels from the bottom left corner. It is filled anew for every frame that is drawn.
class DrawList {
 public:
  /// Quads that are drawn with one call.
  struct Batch {
    size_t firstQuad = 0;
    size_t quadCount = 0;
    std::optional<Rect> clip;
    bool textured = false;
    bool portraits = false;  ///< Textured by the portraits too, and not only by the glyphs.
    bool large = false;      ///< Holds a box so large that it is worth a draw call to keep textures away from it.
  };

  /// What a unit is before any transform.
  enum class Units { Pixels, World };

  /// `fringe` is the room left round a box for its smooth edge: about a pixel, after the transform.
  explicit DrawList(float fringe = 1, Units units = Units::Pixels)
      : fringe_(fringe), toPixels_(units == Units::Pixels ? std::optional(Mat4{1}) : std::nullopt) {}

  /// For a list in the world: maps it to the pixels of the screen, x and y over w. That lets boxes be drawn apart
  /// from the textured quads.
  void SetScreen(const Mat4& toPixels) { toPixels_ = toPixels; }

  /// Maps the x-y plane of what is drawn next to the screen, or into the world.
  void SetTransform(const Mat4& transform);
  /// Multiplies the alpha of what is drawn next.
  void SetOpacity(float opacity) { opacity_ = opacity; }
  /// Hides what lies outside a rectangle, given in the present transform, and outside the clips already pushed.
  void PushClip(const Rect& rect);
  void PopClip() { clips_.pop_back(); }

  void DrawBox(const Rect& rect, const BoxStyle& style, const Fill& fill = {});
  /// Draws the picture in the largest square that fits the rectangle. The outline is for icons.
  void DrawPicture(const Rect& rect, const Picture& picture, const Color& tint = kWhite, const Outline& outline = {},
                   const Fill& fill = {});
  /// Draws a text that was laid out with `style`, with the centre of its box at `centre`.
  void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 centre);
  /// Lays the text out on every call: for labels that no component keeps.
  void DrawText(const Rect& rect, std::string_view text, const TextStyle& style);

  void Clear();
  /// Four to a quad: bottom left, top left, top right, bottom right.
  const std::vector<QuadVertex>& Vertices() const {
    Settle();
    return vertices_;
  }
  const std::vector<Batch>& Batches() const {
    Settle();
    return batches_;
  }

 private:
  struct Quad;
  struct HeldBack {
    std::vector<QuadVertex> vertices;
    std::vector<Rect> pixels;  ///< That each quad may touch.
  };

  void DrawGlyph(const PlacedGlyph& glyph, Vec2 offset, const CornerGradient& colors, const Outline& outline,
                 const Fill& fill);
  void DrawIcon(const Rect& square, std::string_view name, const Color& tint, const Outline& outline, const Fill& fill);
  void Append(const Quad& quad, const Rect& filled, const Fill& fill);
  void AddQuad(const std::array<QuadVertex, 4>& corners, bool textured, bool large, bool portrait);
  void CountQuad(bool textured, bool large, bool portrait);
  /// Puts the textured quads that are held back after the rest: the portraits, then the glyphs.
  void Settle() const;

  /// The pixels that a quad may touch, all of them if it reaches behind the eye.
  Rect PixelsOf(const std::array<QuadVertex, 4>& corners) const;

  float fringe_;
  std::optional<Mat4> toPixels_;
  // Settled by reading them.
  mutable std::vector<QuadVertex> vertices_;
  mutable std::vector<Batch> batches_;
  /// Where the pixels are known, textured quads wait here, so that a box that comes after them and touches none of
  /// them is drawn before them, with the boxes before them and without the textures; and a portrait that touches
  /// none of the glyphs before them, which then need not read the portraits. Order matters only where two quads
  /// share pixels, so the picture stays the same.
  mutable HeldBack heldPortraits_;
  mutable HeldBack heldGlyphs_;
  mutable std::optional<Rect> heldClip_;
  std::vector<Rect> clips_;
  Mat4 transform_{1};
  float scale_ = 1;
  float opacity_ = 1;
  TextLayout scratchLayout_;
};

}  // namespace engine
