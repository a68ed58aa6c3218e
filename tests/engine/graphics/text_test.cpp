/*
 * Lays out world texts and inspects the placed characters, not pixels. Write makes a new text
 * object for each call, so texts do not affect one another, and Ink gives the rectangle around the
 * characters. Sizes are compared with measurements of simpler texts wherever possible, so that
 * those tests do not depend on the metrics of the font.
 */
#include "engine/graphics/world_sign.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class TextTest : public support::EngineTest {
 protected:
  WorldText& Write(std::string_view words, const TextStyle& style = {.size = 20}, Vec2 box = Vec2{0}) {
    WorldText& text = CreateObject("Text").Add<WorldText>(words, style);
    text.size = box;
    return text;
  }

  static Rect Ink(const Text& text) {
    // Starts inside out, so the first character sets both corners; a text without characters keeps
    // the infinite ones.
    Rect ink{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const PlacedGlyph& glyph : text.Characters()) {
      ink = {glm::min(ink.min, glyph.bottomLeft), glm::max(ink.max, glyph.topRight)};
    }
    return ink;
  }
};

TEST_F(TextTest, AlignsInItsBox) {
  const Vec2 box{200, 100};
  EXPECT_THAT(Ink(Write("HH", {.size = 20}, box)).Centre(), support::IsNear(Vec2{0}, 0.6f));

  const Rect topLeft =
      Ink(Write("HH", {.size = 20, .align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top}, box));
  // The box is centred on the object, so its top left corner is at (-100, 50). The tolerance
  // leaves room for the space that the font keeps around its letters.
  EXPECT_THAT(Vec2(topLeft.min.x, topLeft.max.y), support::IsNear(Vec2(-100, 50), 6));
  const Rect bottomRight =
      Ink(Write("HH", {.size = 20, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom}, box));
  EXPECT_THAT(Vec2(bottomRight.max.x, bottomRight.min.y), support::IsNear(Vec2(100, -50), 6));
}

TEST_F(TextTest, WrapsAtSpacesAndBreaksOnlyAWordThatIsTooLong) {
  const TextStyle wrapping{.size = 20, .wrap = true};
  const Vec2 twoWords = Write("tide tide").PreferredSize();

  // A line exactly as wide as the box still fits.
  EXPECT_EQ(Write("tide tide", wrapping, twoWords).PreferredSize(), twoWords);
  // The extra 20 is too little for a third word. The width stays that of two words, so the space
  // at the break does not count.
  EXPECT_EQ(Write("tide tide tide", wrapping, {twoWords.x + 20, 0}).PreferredSize(), twoWords * Vec2(1, 2));
  EXPECT_EQ(Write("tide tide\ntide").PreferredSize(), twoWords * Vec2(1, 2));
  // No two letters fit into a width of 1, so the word breaks into four lines.
  EXPECT_EQ(Write("tide", wrapping, {1, 0}).PreferredSize().y, 4 * twoWords.y);
}

TEST_F(TextTest, ShrinksIntoItsBoxButNeverGrows) {
  const Vec2 box{90, 40};
  for (const bool wrap : {false, true}) {
    const TextStyle style{.size = 20, .wrap = wrap, .shrinkToFit = true};
    const Rect ink = Ink(Write("a long name for a small creature", style, box));
    EXPECT_LE(ink.Size().x, box.x);
    EXPECT_LE(ink.Size().y, box.y);
    // A text shrunk much further than needed would pass the two checks above, but not this one.
    EXPECT_GT(ink.Size().x, box.x * 0.7f);
    EXPECT_EQ(Write("a", style, box).Characters()[0].size, 20);
  }
}

TEST_F(TextTest, AppliesNestedTags) {
  const auto glyphs =
      Write("a<color=#ff0000>b<size=50%><color=#00ff0080>c</color>d</size></color><b><icon=cash>").Characters();

  ASSERT_EQ(glyphs.size(), 5u);
  // Characters outside any color tag carry no color of their own.
  EXPECT_EQ(glyphs[0].color, std::nullopt);
  EXPECT_EQ(glyphs[1].color, Color::FromHex(0xff0000));
  EXPECT_EQ(glyphs[2].color, Color::Parse("#00ff0080"));
  // Closing the inner color brings back the outer one, while the size tag, still open, halves 20
  // to 10.
  EXPECT_EQ(glyphs[3].color, Color::FromHex(0xff0000));
  EXPECT_EQ(glyphs[3].size, 10);
  EXPECT_EQ(glyphs[4].glyph, Shared<Fonts>().Icon("cash"));
  // A tag that is never closed holds to the end, and applies to icons too.
  EXPECT_TRUE(glyphs[4].bold);
}

TEST_F(TextTest, ShowsWhatItCannotReadInsteadOfFailing) {
  // Each bad byte gives its own question mark. Unknown or malformed tags appear as written, but
  // closing tags with nothing to close vanish.
  const struct {
    std::string_view text, shown;
  } cases[] = {{"a\xff\xc3", "a??"},           {"\u65e5", "?"}, {"<color=mud>", "<color=mud>"},
               {"<size=nan>x", "<size=nan>x"}, {"<<b", "<<b"},  {"</color></size>x", "x"},
               {"<icon=nothing>", "?"},        {"<>", "<>"}};
  const auto glyphsOf = [](const Text& text) {
    std::vector<GlyphId> ids;
    for (const PlacedGlyph& glyph : text.Characters()) ids.push_back(glyph.glyph);
    return ids;
  };
  for (const auto& [text, shown] : cases) {
    // The expected text is written with tags switched off, so its angle brackets are taken
    // literally.
    EXPECT_EQ(glyphsOf(Write(text)), glyphsOf(Write(shown, {.richText = false}))) << text;
  }
}

TEST_F(TextTest, KeepsItsLayoutUntilTheTextOrTheBoxChanges) {
  WorldText& text = Write("gold", {.size = 20, .align = TextAlign::Left});
  // A color set on a single character belongs to the layout and would be lost if the text were
  // laid out again, so it serves as the marker below.
  text.SetCharacterColor(1, kBlack);

  text.SetText("gold");
  text.SetFontSize(20);
  text.SetColor(kClear);
  EXPECT_EQ(text.Characters()[1].color, kBlack);

  // The box is a plain field, so the change is noticed when the characters are next asked for;
  // left-aligned in a width of 100, they start at -50.
  text.size = {100, 0};
  EXPECT_EQ(text.Characters()[0].origin.x, -50);
  text.SetText("go");
  EXPECT_EQ(text.Characters().size(), 2u);
}

}  // namespace
}  // namespace engine
